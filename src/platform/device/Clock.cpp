/*
 * Answers time queries from one shared ClockSource guarded by a mutex. Source() creates a
 * SystemClock on first use and hands out a shared pointer, so a reading under way keeps its source
 * alive while Use() installs another. UseManual() returns the very object it installs.
 */
#include "platform/device/Clock.h"

#include <mutex>

#include "platform/device/SystemClock.h"

namespace platform {

namespace {
struct State {
  std::mutex mutex;
  std::shared_ptr<ClockSource> source;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

std::shared_ptr<ClockSource> Clock::Source() {
  std::lock_guard lock(S().mutex);
  if (!S().source) S().source = std::make_shared<SystemClock>();
  return S().source;
}

DateTime Clock::Now() { return Source()->SteadyNow(); }
DateTime Clock::UtcNow() { return Source()->UtcNow(); }
DateTime Clock::LocalNow() { return Source()->LocalNow(); }

void Clock::Use(std::shared_ptr<ClockSource> source) {
  std::lock_guard lock(S().mutex);
  S().source = source ? std::move(source) : std::make_shared<SystemClock>();
}

std::shared_ptr<ManualClock> Clock::UseManual(DateTime start) {
  auto manual = std::make_shared<ManualClock>(start);
  Use(manual);
  return manual;
}

void Clock::UseSystem() { Use(nullptr); }

}  // namespace platform
