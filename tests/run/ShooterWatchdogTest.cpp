// The shooter players' stall watchdog: a mark that stands still for the set
// time is one stall, warned once and kept as the game second it was found;
// progress starts the wait over, and a later stall warns no more.
#include <gtest/gtest.h>

#include "ShooterWatchdog.h"
#include "platform/base/Log.h"

namespace {

TEST(ShooterWatchdog, AStandingMarkIsOneStallWarnedOnceAndProgressStartsTheWaitOver) {
  content::ShooterWatchdog dog("test", 10.0);
  const int64_t warnings = platform::Log::Count(platform::LogLevel::Warning);
  // From second 100 of the clock: progress every 5 s keeps it quiet.
  for (int i = 0; i <= 8; ++i) dog.Note(i, 100.0 + 5.0 * i, "walking");
  EXPECT_FALSE(dog.stalled());
  EXPECT_EQ(dog.stalledAt(), -1);
  // Then the mark stands from second 140: just short of the limit, nothing.
  dog.Note(8, 149.9, "walking");
  EXPECT_FALSE(dog.stalled());
  dog.Note(8, 150.0, "walking");
  EXPECT_TRUE(dog.stalled());
  EXPECT_DOUBLE_EQ(dog.stalledAt(), 50.0);  // game seconds since the first note
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), warnings + 1);
  dog.Note(8, 400.0, "walking");
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), warnings + 1);
  // Progress ends the stall; a second one is counted, not warned again.
  dog.Note(9, 401.0, "walking");
  EXPECT_FALSE(dog.stalled());
  dog.Note(9, 411.0, "walking");
  EXPECT_TRUE(dog.stalled());
  EXPECT_EQ(dog.stalls(), 2);
  EXPECT_DOUBLE_EQ(dog.stalledAt(), 50.0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), warnings + 1);
}

}  // namespace
