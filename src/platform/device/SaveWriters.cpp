#include "platform/device/SaveWriters.h"

#include "platform/device/ThreadRegistry.h"

namespace platform {

namespace {
ThreadRegistry& Writers() { return ThreadRegistry::Shared("save writers"); }
}  // namespace

bool SaveWriters::Start(std::string name, std::function<void()> job) {
  return Writers().Start(std::move(name), std::move(job));
}
void SaveWriters::JoinAll() { Writers().JoinAll(); }
size_t SaveWriters::Pending() { return Writers().Pending(); }
size_t SaveWriters::Started() { return Writers().Started(); }

}  // namespace platform
