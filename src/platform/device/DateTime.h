#pragma once
// A calendar date and time as ticks of 100 ns since 0001-01-01 00:00
// (proleptic Gregorian), with no time zone attached: the clock says whether a
// value is UTC or local. Range 0001-01-01 to 9999-12-31 23:59:59.9999999;
// arithmetic past it is clamped with an error logged.
//
// OLE automation dates are days since 1899-12-30 00:00 as a double, the
// fraction being the time of day. Before 1899-12-30 the whole part counts
// days backwards while the fraction still runs forwards through the day:
// -1.25 is 1899-12-29 06:00, not 1899-12-28 18:00. Conversions go through
// whole milliseconds, as the format's usual implementations do.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Duration.h"

namespace platform {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kOleEpochTicks = 599264352000000000;  // 1899-12-30 00:00

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  // Invalid parts (month 13, 31 February...) give MinValue with an error logged.
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
           int32_t millisecond = 0);
  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static std::optional<DateTime> TryFromParts(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                              int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0);

  // OLE automation dates. TryFromOADate refuses NaN and values outside
  // (-657435, 2958466); FromOADate then logs an error and gives 1899-12-30.
  static std::optional<DateTime> TryFromOADate(double value);
  static DateTime FromOADate(double value);
  double ToOADate() const;

  // Milliseconds since 1970-01-01 00:00.
  static DateTime FromUnixMilliseconds(int64_t ms);
  int64_t ToUnixMilliseconds() const;

  constexpr int64_t Ticks() const { return ticks_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t DayOfYear() const;
  constexpr int32_t Hour() const { return int32_t(ticks_ / Duration::kTicksPerHour % 24); }
  constexpr int32_t Minute() const { return int32_t(ticks_ / Duration::kTicksPerMinute % 60); }
  constexpr int32_t Second() const { return int32_t(ticks_ / Duration::kTicksPerSecond % 60); }
  constexpr int32_t Millisecond() const { return int32_t(ticks_ / Duration::kTicksPerMillisecond % 1000); }
  DayOfWeek dayOfWeek() const;
  // The same day at 00:00.
  constexpr DateTime Date() const { return DateTime(ticks_ - ticks_ % Duration::kTicksPerDay); }
  constexpr Duration TimeOfDay() const { return Duration(ticks_ % Duration::kTicksPerDay); }

  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(Duration d) const { return AddTicks(d.Ticks()); }
  // Fractional amounts are rounded to the nearest millisecond.
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;

  DateTime operator+(Duration d) const { return Add(d); }
  DateTime operator-(Duration d) const { return AddTicks(-d.Ticks()); }
  constexpr Duration operator-(DateTime o) const { return Duration(ticks_ - o.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // Custom formats: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt,
  // '...' literals and \x escapes; other characters are copied.
  std::string Format(std::string_view pattern) const;
  // The general text, date and time to the whole second: "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Reads the general text back ("M/d/yyyy H:mm:ss", one or two digits per
  // field, optional ".fff"); nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
};

}  // namespace platform
