/*
 * Converts a tick count to and from calendar fields, OLE dates, Unix milliseconds and text. The
 * year, month and day getters split the ticks through CivilOf(), which works in days since 1970;
 * TryFromParts() goes the other way and does the range checks for both the constructor and
 * Parse(). Sums that leave the supported range are pulled back by Clamped(). The Try functions and
 * Parse() return nothing on bad input, while the constructor and FromOADate() log an error and use
 * a fixed date.
 */
#include "platform/device/DateTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace platform {

namespace {

constexpr int64_t kMillisPerDay = 86400000;
// An exclusive limit: the milliseconds from 0001-01-01 up to the first instant past 9999-12-31.
constexpr int64_t kMaxMillis = (DateTime::kMaxTicks + 1) / Duration::kTicksPerMillisecond;
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kDaysTo1970 = 719162;

struct Civil {
  int32_t year, month, day;
};

// Howard Hinnant's civil-calendar algorithms, on days since 1970-01-01.
Civil CivilFromDays(int64_t z) {
  // Days are recounted from 0000-03-01, so the leap day ends each counted year and month lengths
  // follow one formula. For z = 0 this gives 719468: era 4, day 135080 of the era, year 369 of it,
  // day 306 of the year, which is month index 10 and so 1 January. January and February belong to
  // the next calendar year, hence 1969 + 1 = 1970.
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int64_t d = doy - (153 * mp + 2) / 5 + 1;
  int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return {int32_t(y + (m <= 2)), int32_t(m), int32_t(d)};
}

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DaysInMonth(int64_t y, int64_t m) {
  static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / Duration::kTicksPerDay - kDaysTo1970); }

// The 128-bit parameter lets callers add or multiply first and check the range afterwards without
// 64-bit overflow.
DateTime Clamped(__int128 ticks) {
  if (ticks < 0 || ticks > DateTime::kMaxTicks) {
    Log::Error("DateTime: result outside 0001-01-01 to 9999-12-31; clamped");
    return ticks < 0 ? DateTime::MinValue() : DateTime::MaxValue();
  }
  return DateTime(int64_t(ticks));
}

DateTime AddScaled(const DateTime& t, double value, double millisPerUnit) {
  if (std::isnan(value)) {
    Log::Error("DateTime: added amount is not a number; ignored");
    return t;
  }
  // Adding half a millisecond away from zero makes the truncating cast below round to nearest: 2.5
  // becomes 3 and -2.5 becomes -3.
  double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
  // This must come before the cast, because converting a double that does not fit int64_t is
  // undefined. The value passed on is just outside the range, so Clamped() logs and picks the
  // right end.
  if (millis <= -double(kMaxMillis) || millis >= double(kMaxMillis)) return Clamped(millis < 0 ? -1 : __int128(DateTime::kMaxTicks) + 1);
  return t.AddTicks(int64_t(millis) * Duration::kTicksPerMillisecond);
}

// A number with at least `width` digits (two for a doubled letter).
std::string Num(int64_t v, size_t width) { return fmt::format("{:0{}}", v, std::min<size_t>(std::max<size_t>(width, 1), 7)); }

}  // namespace

std::optional<DateTime> DateTime::TryFromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                               int32_t second, int32_t millisecond) {
  // The month is tested before the day because DaysInMonth() uses it as an array index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
  return DateTime(days * Duration::kTicksPerDay + hour * Duration::kTicksPerHour + minute * Duration::kTicksPerMinute +
                  second * Duration::kTicksPerSecond + millisecond * Duration::kTicksPerMillisecond);
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
  auto t = TryFromParts(year, month, day, hour, minute, second, millisecond);
  if (!t) Log::Errorf("DateTime: {}-{}-{} {}:{}:{}.{} is not a date; using 0001-01-01", year, month, day, hour, minute,
                      second, millisecond);
  ticks_ = t ? t->ticks_ : 0;
}

std::optional<DateTime> DateTime::TryFromOADate(double value) {
  if (!(value < 2958466.0 && value > -657435.0)) return std::nullopt;  // also NaN
  // For -1.25 this gives -108000000, whose remainder within the day is -21600000. Taking that away
  // twice leaves -64800000, 18 hours before the epoch: 1899-12-29 06:00.
  int64_t millis = int64_t(value * double(kMillisPerDay) + (value >= 0 ? 0.5 : -0.5));
  // Before the epoch the fraction still counts forwards through the day.
  if (millis < 0) millis -= (millis % kMillisPerDay) * 2;
  millis += kOleEpochTicks / Duration::kTicksPerMillisecond;
  if (millis < 0 || millis >= kMaxMillis) return std::nullopt;
  return DateTime(millis * Duration::kTicksPerMillisecond);
}

DateTime DateTime::FromOADate(double value) {
  auto t = TryFromOADate(value);
  if (!t) {
    Log::Errorf("DateTime: {} is not an OLE automation date; using 1899-12-30", value);
    return DateTime(kOleEpochTicks);
  }
  return *t;
}

double DateTime::ToOADate() const {
  int64_t value = ticks_;
  // The default value maps to 0.0, the same number as the OLE epoch itself, so it does not survive
  // a round trip.
  if (value == 0) return 0.0;
  // A bare time of day (on 0001-01-01) counts as that time on the OLE epoch day.
  if (value < Duration::kTicksPerDay) value += kOleEpochTicks;
  int64_t millis = (value - kOleEpochTicks) / Duration::kTicksPerMillisecond;
  if (millis < 0) {
    int64_t frac = millis % kMillisPerDay;
    // Undoes the mirroring in TryFromOADate(): -64800000 is moved by (86400000 - 64800000) * 2 to
    // -108000000, which is -1.25 days. Whole days have no fraction to mirror.
    if (frac != 0) millis -= (kMillisPerDay + frac) * 2;
  }
  return double(millis) / double(kMillisPerDay);
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
  return Clamped(__int128(ms) * Duration::kTicksPerMillisecond + kUnixEpochTicks);
}

int64_t DateTime::ToUnixMilliseconds() const {
  int64_t d = ticks_ - kUnixEpochTicks;
  // Floor division, so instants before 1970 round down like after it.
  int64_t q = d / Duration::kTicksPerMillisecond;
  // Division truncates towards zero, so one tick before 1970 gives 0 with a negative remainder and
  // is lowered to -1.
  if (d % Duration::kTicksPerMillisecond < 0) --q;
  return q;
}

int32_t DateTime::Year() const { return CivilOf(ticks_).year; }
int32_t DateTime::Month() const { return CivilOf(ticks_).month; }
int32_t DateTime::Day() const { return CivilOf(ticks_).day; }

int32_t DateTime::DayOfYear() const {
  Civil c = CivilOf(ticks_);
  return int32_t(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1) + 1);
}

DayOfWeek DateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  return DayOfWeek((ticks_ / Duration::kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const { return Clamped(__int128(ticks_) + ticks); }
DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60000.0); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3600000.0); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, double(kMillisPerDay)); }

std::string DateTime::Format(std::string_view pattern) const {
  Civil c = CivilOf(ticks_);
  int32_t h = Hour(), h12 = h % 12 == 0 ? 12 : h % 12;
  int64_t frac = ticks_ % Duration::kTicksPerSecond;
  std::string out;
  size_t i = 0;
  // Measures the run of one letter and also moves i past it, so a case must call it exactly once.
  auto run = [&](char ch) {
    size_t n = 0;
    while (i + n < pattern.size() && pattern[i + n] == ch) ++n;
    i += n;
    return n;
  };
  while (i < pattern.size()) {
    char ch = pattern[i];
    switch (ch) {
      case 'y': {
        size_t n = run('y');
        out += n <= 2 ? Num(c.year % 100, n) : Num(c.year, n);
        break;
      }
      case 'M': out += Num(c.month, run('M')); break;
      case 'd': out += Num(c.day, run('d')); break;
      case 'H': out += Num(h, run('H')); break;
      case 'h': out += Num(h12, run('h')); break;
      case 'm': out += Num(Minute(), run('m')); break;
      case 's': out += Num(Second(), run('s')); break;
      case 'f': {
        size_t n = std::min<size_t>(run('f'), 7);
        int64_t div = 1;
        // Drops the digits not asked for: with "fff" div reaches 10000, and 1234567 ticks print as
        // 123. The result is cut, not rounded.
        for (size_t k = n; k < 7; ++k) div *= 10;
        out += Num(frac / div, n);
        break;
      }
      case 't': {
        size_t n = run('t');
        std::string_view ampm = h < 12 ? "AM" : "PM";
        out += n == 1 ? ampm.substr(0, 1) : ampm;
        break;
      }
      case '\'':
      case '"': {
        size_t end = pattern.find(ch, i + 1);
        // An unclosed quote takes the rest of the pattern as literal text; i then lands past the
        // end and the loop stops.
        if (end == std::string_view::npos) end = pattern.size();
        out += pattern.substr(i + 1, end - i - 1);
        i = end + 1;
        break;
      }
      case '\\':
        // A backslash at the very end has nothing to escape and prints nothing.
        if (i + 1 < pattern.size()) out += pattern[i + 1];
        i += 2;
        break;
      default:
        out += ch;
        ++i;
    }
  }
  return out;
}

std::string DateTime::ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  size_t i = 0;
  auto number = [&](size_t minDigits, size_t maxDigits, int32_t& out) {
    size_t n = 0;
    int32_t v = 0;
    while (i < text.size() && n < maxDigits && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0'), ++n;
    out = v;
    return n >= minDigits;
  };
  // This moves on even when the character differs, which does no harm because any mismatch makes
  // Parse() give up.
  auto expect = [&](char ch) { return i < text.size() && text[i++] == ch; };
  while (i < text.size() && text[i] == ' ') ++i;
  int32_t mo, d, y, h, mi, s, ms = 0;
  if (!(number(1, 2, mo) && expect('/') && number(1, 2, d) && expect('/') && number(4, 4, y) && expect(' ') &&
        number(1, 2, h) && expect(':') && number(2, 2, mi) && expect(':') && number(2, 2, s)))
    return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    size_t start = i;
    if (!number(1, 3, ms)) return std::nullopt;
    // Scales a short fraction to milliseconds: ".5" reads 5 and becomes 500, ".25" becomes 250.
    for (size_t k = i - start; k < 3; ++k) ms *= 10;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return std::nullopt;
  // Only the shape has been checked so far; values such as month 13 or hour 24 are refused here.
  return TryFromParts(y, mo, d, h, mi, s, ms);
}

}  // namespace platform
