/*
 * These tests pin down the arithmetic of dates, spans and clocks, all of which count in ticks of
 * 100 nanoseconds. The date tests go from OLE day numbers through calendar parts and adding to
 * text and back, and the span tests check whole components and totals. The clock tests drive a
 * manual clock by hand, then compare the system clock with the standard library. The log and the
 * chosen clock are shared by the whole process, so a test clears the log before counting entries,
 * and the one that installs a manual clock puts the system one back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "platform/device/Duration.h"
#include "platform/device/SystemClock.h"

using namespace platform;

namespace {
struct OleCase {
  double ole;
  DateTime date;
  bool roundTrips;  // ToOADate gives `ole` back
};
}  // namespace

TEST(DateTimeOle, ConversionTable) {
  const OleCase cases[] = {
      {0.0, DateTime(1899, 12, 30), true},
      {1.0, DateTime(1899, 12, 31), true},
      {0.5, DateTime(1899, 12, 30, 12, 0, 0), true},
      {2.25, DateTime(1900, 1, 1, 6, 0, 0), true},
      {1.0 / 86400, DateTime(1899, 12, 30, 0, 0, 1), true},
      {36526.0, DateTime(2000, 1, 1), true},
      {45658.75, DateTime(2025, 1, 1, 18, 0, 0), true},
      // Before the epoch: the whole part counts back, the fraction forwards.
      {-1.0, DateTime(1899, 12, 29), true},
      {-1.25, DateTime(1899, 12, 29, 6, 0, 0), true},
      {-2.5, DateTime(1899, 12, 28, 12, 0, 0), true},
      {-36522.0, DateTime(1800, 1, 1), true},
      {-36522.75, DateTime(1800, 1, 1, 18, 0, 0), true},
      {-657434.0, DateTime(100, 1, 1), true},
      // Between -1 and 0 the day is the epoch day itself: -0.5 reads as +0.5.
      {-0.5, DateTime(1899, 12, 30, 12, 0, 0), false},
      // Whole milliseconds: a nanosecond fraction is rounded away.
      {1.000000001, DateTime(1899, 12, 31), false},
      {2958465.999999, DateTime(9999, 12, 31, 23, 59, 59, 914), false},
  };
  // Each direction is checked on its own: ToOADate starts from the expected date, not from the
  // parsed one. In the table, -36522.75 goes back 36522 whole days to 1800-01-01, then forward
  // 0.75 of a day to 18:00. For 2958465.999999 the fraction is 86399.9136 seconds, hence 23:59:59
  // and 914 ms after rounding.
  for (const auto& c : cases) {
    auto date = DateTime::TryFromOADate(c.ole);
    // Must be an ASSERT, as the next line dereferences the optional.
    ASSERT_TRUE(date) << c.ole;
    EXPECT_EQ(date->Ticks(), c.date.Ticks()) << c.ole << " read as " << date->Format("yyyy-MM-dd HH:mm:ss.fff");
    if (c.roundTrips) {
      EXPECT_DOUBLE_EQ(c.date.ToOADate(), c.ole) << c.date.Format("yyyy-MM-dd HH:mm:ss");
    }
  }
}

TEST(DateTimeOle, OutOfRangeValuesAreRefused) {
  // Both finite limits lie one day outside the range: the table above still accepts -657434
  // (0100-01-01) and a fraction of day 2958465 (9999-12-31).
  for (double bad : {std::nan(""), 2958466.0, -657435.0, 1e300, double(-INFINITY)})
    EXPECT_FALSE(DateTime::TryFromOADate(bad)) << bad;
  // Cleared after the loop, so the count covers only the FromOADate call, which falls back to the
  // epoch day and logs one error.
  Log::Clear();
  EXPECT_EQ(DateTime::FromOADate(std::nan("")), DateTime(1899, 12, 30));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST(DateTime, TicksPartsAndDayOfWeek) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(2026, 12, 26).Ticks(), 639338400000000000);
  // A millisecond holds 10000 ticks, so 9999 more after .999 is the last tick of year 9999.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
  DateTime t(2024, 2, 29, 13, 5, 9, 250);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  // 31 days of January plus 29 of February.
  EXPECT_EQ(t.DayOfYear(), 60);
  EXPECT_EQ(t.Hour(), 13);
  EXPECT_EQ(t.Minute(), 5);
  EXPECT_EQ(t.Second(), 9);
  EXPECT_EQ(t.Millisecond(), 250);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(t.TimeOfDay(), Duration(13, 5, 9) + Duration::FromMilliseconds(250));
  EXPECT_EQ(DateTime(1, 1, 1).dayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(1899, 12, 30).dayOfWeek(), DayOfWeek::Saturday);
  // 1600 divides by 400, so it is a leap year although it is a century.
  EXPECT_EQ(DateTime(1600, 2, 29).dayOfWeek(), DayOfWeek::Tuesday);
  EXPECT_EQ(DateTime(2026, 12, 27).dayOfWeek(), DayOfWeek::Sunday);
  EXPECT_FALSE(DateTime::TryFromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::TryFromParts(2024, 13, 1));
  EXPECT_EQ(DateTime::FromUnixMilliseconds(0), DateTime(1970, 1, 1));
  // This moment is 9999 ticks, or 0.9999 ms, before the Unix epoch. The result rounds down to -1;
  // cutting towards zero would give 0.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999).AddTicks(1).ToUnixMilliseconds(), -1);
}

TEST(DateTime, AddingRoundsToMillisecondsAndCrossesMonths) {
  DateTime t(2024, 12, 31, 23, 59, 30);
  EXPECT_EQ(t.AddSeconds(30), DateTime(2025, 1, 1));
  EXPECT_EQ(t.AddMinutes(-60), DateTime(2024, 12, 31, 22, 59, 30));
  EXPECT_EQ(t.AddHours(1.5), DateTime(2025, 1, 1, 1, 29, 30));
  // 2024 has 366 days, so this lands on the same day and time a year earlier.
  EXPECT_EQ(t.AddDays(-366), DateTime(2023, 12, 31, 23, 59, 30));
  EXPECT_EQ(t.AddSeconds(0.0004), t);
  // Half a millisecond rounds away from zero in both directions: 0.5 ms becomes 1 and -0.5 ms
  // becomes -1, while 0.4 ms above vanishes.
  EXPECT_EQ(t.AddSeconds(0.0005) - t, Duration::FromMilliseconds(1));
  EXPECT_EQ(t.AddSeconds(-0.0005) - t, Duration::FromMilliseconds(-1));
  EXPECT_EQ(t + Duration(1, 0, 0), t.AddHours(1));
  // AddTicks skips the millisecond rounding, so even one tick changes the order.
  EXPECT_LT(t, t.AddTicks(1));
  EXPECT_GT(t, t - Duration::FromTicks(1));
  Log::Clear();
  // Adding past either end stops at that end and logs one error each time, which makes the two
  // counted below.
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
}

TEST(Duration, TotalsAndWholeComponents) {
  struct Case {
    Duration span;
    int32_t days, hours, minutes, seconds, millis;
    double totalSeconds;
    std::string text;
  };
  const Case cases[] = {
      {Duration(1, 1, 1), 0, 1, 1, 1, 0, 3661.0, "01:01:01"},
      {Duration::FromSeconds(90061.5), 1, 1, 1, 1, 500, 90061.5, "1.01:01:01.5000000"},
      {-Duration::FromSeconds(3725), 0, -1, -2, -5, 0, -3725.0, "-01:02:05"},
      {Duration::FromMinutes(0.5), 0, 0, 0, 30, 0, 30.0, "00:00:30"},
      {Duration::FromTicks(1), 0, 0, 0, 0, 0, 1e-7, "00:00:00.0000001"},
  };
  // Components split the span and each carries its sign: 90061.5 s is 86400 + 3600 + 60 + 1.5, and
  // -3725 s gives -1 h, -2 min, -5 s. The text has a single leading minus, and shows seven
  // fraction digits only when there is a fraction.
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.Days(), c.days) << c.text;
    EXPECT_EQ(c.span.Hours(), c.hours) << c.text;
    EXPECT_EQ(c.span.Minutes(), c.minutes) << c.text;
    EXPECT_EQ(c.span.Seconds(), c.seconds) << c.text;
    EXPECT_EQ(c.span.Milliseconds(), c.millis) << c.text;
    EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds) << c.text;
    EXPECT_EQ(c.span.ToString(), c.text);
  }
  Duration span = DateTime(2025, 1, 2, 6, 0, 0) - DateTime(2025, 1, 1);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 30.0);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 1800.0);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 1.25);
  EXPECT_EQ(Duration::FromHours(2.5), Duration(2, 30, 0));
  EXPECT_EQ(Duration::FromDays(1), Duration(24, 0, 0));
}

// Totals are the ticks times the unit per tick; dividing by the ticks per
// unit gives another last digit in each of these cases.
TEST(Duration, TotalsMultiplyByTheUnitPerTick) {
  struct Case {
    Duration span;
    double (Duration::*total)() const;
    int64_t ticksPerUnit;
    double want;
  };
  const Case cases[] = {
      {Duration(1, 2, 5), &Duration::TotalHours, Duration::kTicksPerHour, 1.0347222222222221},
      {-Duration::FromSeconds(90), &Duration::TotalHours, Duration::kTicksPerHour, -0.024999999999999998},
      {Duration::FromSeconds(10), &Duration::TotalDays, Duration::kTicksPerDay, 0.00011574074074074073},
      {Duration::FromTicks(9), &Duration::TotalMinutes, Duration::kTicksPerMinute, 1.5000000000000002e-08},
      {Duration::FromTicks(13), &Duration::TotalSeconds, Duration::kTicksPerSecond, 1.2999999999999998e-06},
      {Duration::FromTicks(3), &Duration::TotalMilliseconds, Duration::kTicksPerMillisecond,
       0.00030000000000000003},
  };
  for (const auto& c : cases) {
    double got = (c.span.*c.total)();
    // Compared exactly, because EXPECT_DOUBLE_EQ tolerates a few units in the last place and would
    // hide the very difference tested here.
    EXPECT_EQ(got, c.want) << c.span.ToString();
    // Proves that the case can tell the two ways of computing apart.
    EXPECT_NE(got, double(c.span.Ticks()) / double(c.ticksPerUnit)) << c.span.ToString();
  }
}

TEST(DateTime, TextsFormatAndReadBack) {
  DateTime t(2026, 3, 7, 9, 5, 3, 42);
  EXPECT_EQ(t.Format("HH:mm:ss"), "09:05:03");
  EXPECT_EQ(t.Format("H:m:s"), "9:5:3");
  EXPECT_EQ(t.Format("yyyy-MM-dd'T'HH:mm:ss.fff"), "2026-03-07T09:05:03.042");
  EXPECT_EQ(DateTime(2026, 3, 7, 21, 0, 0).Format("hh:mm tt"), "09:00 PM");
  EXPECT_EQ(t.ToString(), "03/07/2026 09:05:03");
  auto back = DateTime::Parse(t.ToString());
  ASSERT_TRUE(back);
  // The default text has no milliseconds, so the 42 ms of `t` are lost on the way back.
  EXPECT_EQ(*back, DateTime(2026, 3, 7, 9, 5, 3));
  EXPECT_EQ(DateTime::Parse("3/7/2026 9:05:03.5"), DateTime(2026, 3, 7, 9, 5, 3, 500));
  // The month comes first, so 13/01 is refused, as are a date without a time, trailing text and a
  // day the month lacks.
  for (const char* bad : {"", "yesterday", "13/01/2026 00:00:00", "03/07/2026", "03/07/2026 09:05:03 junk",
                          "02/30/2026 10:00:00"})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(Clock, ManualClockMovesByHandAndIgnoresDeviceShifts) {
  auto manual = Clock::UseManual(DateTime(2026, 5, 1, 8, 0, 0));
  EXPECT_EQ(Clock::Now(), DateTime(2026, 5, 1, 8, 0, 0));
  manual->AdvanceSeconds(90);
  EXPECT_EQ(Clock::Now(), DateTime(2026, 5, 1, 8, 1, 30));
  manual->Advance(-Duration(2, 0, 0));
  EXPECT_EQ(Clock::Now(), DateTime(2026, 5, 1, 6, 1, 30));
  // The player sets the device clock a day ahead: only the device readings move.
  manual->ShiftDeviceClock(Duration::FromDays(1));
  // The shift adds to the hand-set time: 6:01:30 on 1 May reads as 2 May here, while Now and
  // NowTicks stay put.
  EXPECT_EQ(Clock::LocalNow(), DateTime(2026, 5, 2, 6, 1, 30));
  EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 5, 2, 6, 1, 30));
  EXPECT_EQ(Clock::Now(), DateTime(2026, 5, 1, 6, 1, 30));
  EXPECT_EQ(Clock::NowTicks(), DateTime(2026, 5, 1, 6, 1, 30).Ticks());
  // Later tests in this process would otherwise still read the manual clock.
  Clock::UseSystem();
  EXPECT_GT(Clock::Now().Year(), 2000);
}

TEST(Clock, SystemClockSteadyTimeStartsAtLocalTime) {
  SystemClock clock;
  auto utc = clock.UtcNow();
  auto sysMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
  // The two clocks are read one after the other, so a second of slack is allowed.
  EXPECT_LT(std::abs(utc.ToUnixMilliseconds() - sysMs), 1000);
  EXPECT_LT(std::abs((clock.SteadyNow() - clock.LocalNow()).TotalSeconds()), 1.0);
  auto a = clock.SteadyNow();
  // Equal readings pass, since both calls may fall on the same tick; only a step back fails.
  EXPECT_LE(a, clock.SteadyNow());
}
