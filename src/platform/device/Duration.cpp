/*
 * Turns a count of days, hours, minutes, seconds or milliseconds into ticks, and ticks into text.
 * The FromX functions differ only in the milliseconds per unit they hand to FromScaled, which does
 * the rounding and range check for all of them. ToString works from the tick count alone.
 */
#include "platform/device/Duration.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace platform {

namespace {
Duration FromScaled(double value, double millisPerUnit) {
  if (std::isnan(value)) {
    Log::Error("Duration: not a number; using zero");
    return Duration::Zero();
  }
  // The cast below cuts toward zero, so half a unit is added first: 2.5 ms becomes 3.0 and gives
  // 30000 ticks, -2.5 gives -30000.
  double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMillis = double(std::numeric_limits<int64_t>::max() / Duration::kTicksPerMillisecond);
  // Must come before the cast: converting a double outside the int64_t range is undefined, and the
  // multiplication could overflow.
  if (millis >= kMaxMillis || millis <= -kMaxMillis) {
    Log::Errorf("Duration: {} is out of range; clamped", value);
    return Duration(millis > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
  }
  return Duration(int64_t(millis) * Duration::kTicksPerMillisecond);
}
}  // namespace

Duration Duration::FromMilliseconds(double value) { return FromScaled(value, 1.0); }
Duration Duration::FromSeconds(double value) { return FromScaled(value, 1000.0); }
Duration Duration::FromMinutes(double value) { return FromScaled(value, 60000.0); }
Duration Duration::FromHours(double value) { return FromScaled(value, 3600000.0); }
Duration Duration::FromDays(double value) { return FromScaled(value, 86400000.0); }

std::string Duration::ToString() const {
  // Magnitude as unsigned so the most negative span prints too.
  uint64_t t = ticks_ < 0 ? uint64_t(0) - uint64_t(ticks_) : uint64_t(ticks_);
  uint64_t days = t / uint64_t(kTicksPerDay);
  uint64_t rest = t % uint64_t(kTicksPerDay);
  std::string out = ticks_ < 0 ? "-" : "";
  if (days) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", rest / uint64_t(kTicksPerHour), rest / uint64_t(kTicksPerMinute) % 60,
                     rest / uint64_t(kTicksPerSecond) % 60);
  // Seven digits, since a second has 10,000,000 ticks: 1500 ms prints as 00:00:01.5000000.
  if (uint64_t frac = rest % uint64_t(kTicksPerSecond)) out += fmt::format(".{:07}", frac);
  return out;
}

}  // namespace platform
