#pragma once
// A span of time in ticks of 100 ns, the game's time-span type. FromX(double)
// rounds to the nearest millisecond (halves away from zero), as the game's
// engine did; whole components truncate toward zero and totals are
// fractional. Values past the range are clamped (with an error logged).
#include <compare>
#include <cstdint>
#include <string>

namespace platform {

class Duration {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10000;
  static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;
  static constexpr double kMillisecondsPerTick = 1.0 / double(kTicksPerMillisecond);
  static constexpr double kSecondsPerTick = 1.0 / double(kTicksPerSecond);
  static constexpr double kMinutesPerTick = 1.0 / double(kTicksPerMinute);
  static constexpr double kHoursPerTick = 1.0 / double(kTicksPerHour);
  static constexpr double kDaysPerTick = 1.0 / double(kTicksPerDay);

  constexpr Duration() = default;
  constexpr explicit Duration(int64_t ticks) : ticks_(ticks) {}
  constexpr Duration(int32_t hours, int32_t minutes, int32_t seconds)
      : ticks_(int64_t(hours) * kTicksPerHour + int64_t(minutes) * kTicksPerMinute + int64_t(seconds) * kTicksPerSecond) {}
  static constexpr Duration FromTicks(int64_t ticks) { return Duration(ticks); }
  static Duration FromMilliseconds(double value);
  static Duration FromSeconds(double value);
  static Duration FromMinutes(double value);
  static Duration FromHours(double value);
  static Duration FromDays(double value);
  static constexpr Duration Zero() { return Duration(0); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Whole components: days, then hours 0..23, minutes and seconds 0..59,
  // milliseconds 0..999; all carry the span's sign.
  constexpr int32_t Days() const { return int32_t(ticks_ / kTicksPerDay); }
  constexpr int32_t Hours() const { return int32_t(ticks_ / kTicksPerHour % 24); }
  constexpr int32_t Minutes() const { return int32_t(ticks_ / kTicksPerMinute % 60); }
  constexpr int32_t Seconds() const { return int32_t(ticks_ / kTicksPerSecond % 60); }
  constexpr int32_t Milliseconds() const { return int32_t(ticks_ / kTicksPerMillisecond % 1000); }
  // Totals multiply the ticks by the unit per tick rather than dividing by
  // the ticks per unit, so the last digit is the one the game's texts were
  // written against: 3725 s is 1.0347222222222221 hours, not ...223.
  constexpr double TotalDays() const { return double(ticks_) * kDaysPerTick; }
  constexpr double TotalHours() const { return double(ticks_) * kHoursPerTick; }
  constexpr double TotalMinutes() const { return double(ticks_) * kMinutesPerTick; }
  constexpr double TotalSeconds() const { return double(ticks_) * kSecondsPerTick; }
  constexpr double TotalMilliseconds() const { return double(ticks_) * kMillisecondsPerTick; }

  constexpr Duration operator-() const { return Duration(-ticks_); }
  constexpr Duration operator+(Duration o) const { return Duration(ticks_ + o.ticks_); }
  constexpr Duration operator-(Duration o) const { return Duration(ticks_ - o.ticks_); }
  Duration& operator+=(Duration o) { ticks_ += o.ticks_; return *this; }
  Duration& operator-=(Duration o) { ticks_ -= o.ticks_; return *this; }
  constexpr auto operator<=>(const Duration&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
};

}  // namespace platform
