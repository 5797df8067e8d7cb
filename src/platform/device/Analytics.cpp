/*
 * Keeps the current analytics service under a mutex, so creating the FileAnalytics default and
 * replacing it cannot overlap. After Use() with null, the next Service() call creates a new
 * default.
 */
#include "platform/device/Analytics.h"

#include <mutex>

#include "platform/device/FileAnalytics.h"

namespace platform {

namespace {
struct State {
  std::mutex mutex;
  std::shared_ptr<AnalyticsService> service;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

AnalyticsService& Analytics::Service() {
  std::lock_guard lock(S().mutex);
  if (!S().service) S().service = std::make_shared<FileAnalytics>();
  return *S().service;
}

void Analytics::Use(std::shared_ptr<AnalyticsService> service) {
  std::lock_guard lock(S().mutex);
  S().service = std::move(service);
}

}  // namespace platform
