/*
 * Keeps the registered worlds in one list that Register fills and the lookups scan by exact name.
 */
#include "Worlds.h"

#include "platform/device/Settings.h"

namespace content {

namespace {
// Built on the first call, so a registration during static initialisation finds it ready.
std::vector<WorldEntry>& Entries() {
  static std::vector<WorldEntry> entries;
  return entries;
}
}  // namespace

void Worlds::Register(WorldEntry entry) {
  for (auto& e : Entries())
    if (e.name == entry.name) {
      e = std::move(entry);
      return;
    }
  Entries().push_back(std::move(entry));
}

// Points into the vector: use the result before the next Register, which may move the entries.
const WorldEntry* Worlds::Find(std::string_view name) {
  for (const auto& e : Entries())
    if (e.name == name) return &e;
  return nullptr;
}

const WorldEntry* Worlds::Chosen() { return Find(platform::Settings::Get(platform::Settings::kWorld)); }

const std::vector<WorldEntry>& Worlds::All() { return Entries(); }

std::string Worlds::Names() {
  std::string out;
  for (const auto& e : Entries()) out += (out.empty() ? "" : ", ") + e.name;
  return out;
}

}  // namespace content
