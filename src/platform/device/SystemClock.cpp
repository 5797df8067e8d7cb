/*
 * Converts the system's clocks to DateTime ticks of 100 nanoseconds. UtcNow and LocalNow follow
 * the system clock, while SteadyNow adds monotonic time to a local time taken once at
 * construction.
 */
#include "platform/device/SystemClock.h"

#include <time.h>

namespace platform {

namespace {
constexpr int64_t kUnixEpochTicks = 621355968000000000;

// One second after the Unix epoch becomes 10,000,000 ticks plus kUnixEpochTicks.
DateTime FromSystem(std::chrono::system_clock::time_point t) {
  auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(t.time_since_epoch());
  return DateTime(ticks.count() + kUnixEpochTicks);
}

// The zone's offset from UTC at `t` (daylight saving included).
Duration LocalOffset(std::chrono::system_clock::time_point t) {
  time_t secs = std::chrono::system_clock::to_time_t(t);
  struct tm local {};
  localtime_r(&secs, &local);
  // tm_gmtoff is in seconds east of UTC, so two hours ahead gives 7200.
  return Duration(int64_t(local.tm_gmtoff) * Duration::kTicksPerSecond);
}
}  // namespace

SystemClock::SystemClock() : anchor_(LocalNow()), start_(std::chrono::steady_clock::now()) {}

DateTime SystemClock::UtcNow() const { return FromSystem(std::chrono::system_clock::now()); }

DateTime SystemClock::LocalNow() const {
  // Read once, so the time and its zone offset belong to the same instant.
  auto now = std::chrono::system_clock::now();
  return FromSystem(now) + LocalOffset(now);
}

DateTime SystemClock::SteadyNow() const {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return anchor_.AddTicks(std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(elapsed).count());
}

}  // namespace platform
