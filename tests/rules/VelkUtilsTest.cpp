/*
 * Checks the VelkUtils helpers against fixed texts and numbers, and against draws replayed from
 * the shared random generator. That generator is one process-wide state, so a test that compares
 * draws seeds it, calls the helper, then seeds it again to repeat the same draw. One test also
 * installs a user profile, because a helper takes its seed from there. Another swaps in a manual
 * clock and puts the system clock back at its end.
 */
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/physics/BoxCollider.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"
#include "rules/VelkUtils.h"

using game::VelkUtils;

// A throw succeeds when the roll is below the argument: no roll from 1 to 100 is below 1, and
// every one is below 101.
TEST(VelkUtils, DiceBounds) {
  platform::Random::Seed(11);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(VelkUtils::Throw100D(1));
    EXPECT_TRUE(VelkUtils::Throw100D(101));
    int roll = VelkUtils::Throw100D();
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 100);
  }
  // Throw100D(51) succeeds exactly on rolls 1 to 50.
  for (int seed = 0; seed < 200; ++seed) {
    platform::Random::Seed(seed);
    int roll = VelkUtils::Throw100D();
    // Seeding again makes the next throw use the same draw; without it the roll and the check
    // would be two separate throws.
    platform::Random::Seed(seed);
    EXPECT_EQ(VelkUtils::Throw100D(51), roll <= 50);
  }
}

// Whole days are dropped, so 86400 + 3661 s reads 01:01:01. Fractions are cut, not rounded: 59.9 s
// shows 59. Format 1 leaves out zero minutes but keeps zero hours, and format 2 gives an empty
// text.
TEST(VelkUtils, DurationTexts) {
  struct Case {
    float seconds;
    int format;
    std::string text;
  } cases[] = {
      {3725, 0, "01:02:05"}, {59.9f, 0, "00:00:59"}, {36000, 0, "10:00:00"}, {86400 + 3661, 0, "01:01:01"},
      {3725, 1, "1h:02m"},   {7200, 1, "2h"},         {600, 1, "0h:10m"},    {3600, 1, "1h"},
      {3660, 1, "1h:01m"},   {4500, 1, "1h:15m"},     {3725, 2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(VelkUtils::SecondToTime(c.seconds, c.format), c.text) << c.seconds;
  // Zero parts are left out, so 3601 s shows no minutes and a whole day, once dropped, leaves
  // nothing.
  struct Left {
    float seconds;
    std::string text;
  } left[] = {{3725, "1h2m5s"}, {60, "1m"}, {0, ""}, {86400, ""}, {3601, "1h1s"}, {0.5f, ""}};
  for (const auto& c : left) EXPECT_EQ(VelkUtils::SecondToLeftTime(c.seconds), c.text) << c.seconds;
}

TEST(VelkUtils, RoundingToDecimals) {
  // The ties used in this test are exact in binary, so they check the rounding rule and not a
  // float error.
  EXPECT_EQ(VelkUtils::floatGetDp(2.5, 0), 2.0f);
  EXPECT_EQ(VelkUtils::floatGetDp(3.5, 0), 4.0f);
  EXPECT_EQ(VelkUtils::floatGetDp(1.2345, 2), 1.23f);
  EXPECT_EQ(VelkUtils::floatGetDp(0.125, 2), 0.12f);  // half to even
  EXPECT_EQ(VelkUtils::floatGetDp(-1.25f, 1), -1.2f);
}

TEST(VelkUtils, Colours) {
  EXPECT_EQ(VelkUtils::MakeColor(255, 0, 51), platform::Color(1, 0, 0.2f, 1));
  EXPECT_EQ(VelkUtils::MakeColor(0, 255, 0, 0.5f), platform::Color(0, 1, 0, 0.5f));
}

TEST(VelkUtils, SeededDraws) {
  platform::Random::Seed(99);
  platform::Random::IntRange(5, 50);
  int second = platform::Random::IntRange(5, 50);
  // Position 0 is the second draw after seeding, not the first.
  EXPECT_EQ(VelkUtils::GetFixRandomInt(99, 0, 5, 50), second);
  EXPECT_EQ(VelkUtils::GetFixRandomInt(99, -1, 5, 50), -999);
  // Re-seeded even for a negative position.
  int afterSeed = platform::Random::IntRange(5, 50);
  platform::Random::Seed(99);
  EXPECT_EQ(platform::Random::IntRange(5, 50), afterSeed);

  auto profile = std::make_shared<game::UserProfile>();
  auto flag = std::make_shared<game::UserSetting>();
  flag->setIntValue(123456);
  (*profile->getUserSettingMap())[game::UserKey::MissionRandFlag] = flag;
  game::StaticHelper::UpdateUserProfile(profile);
  // With one argument the seed is the profile's flag, 123456, and the argument is the position.
  // The ResetRandom in between must not change the result, as the helper seeds for itself.
  int a = VelkUtils::GetFixRandomInt(7);
  VelkUtils::ResetRandom();
  int b = VelkUtils::GetFixRandomInt(7);
  EXPECT_EQ(a, b);
  EXPECT_GE(a, 1);
  EXPECT_LE(a, 999);
  EXPECT_EQ(a, VelkUtils::GetFixRandomInt(123456, 7, 1, 1000));
}

TEST(VelkUtils, ClockSeedAndTimeOfDay) {
  auto clock = platform::Clock::UseManual(platform::DateTime(2026, 1, 1, 9, 5, 3));
  EXPECT_EQ(VelkUtils::FlexibleTimeCheck(), "9:5:3");
  // Seconds since New Year seed the generator: 9:05:03 is 32703 s.
  VelkUtils::ResetRandom();
  auto seeded = platform::Random::GetState();
  platform::Random::Seed(32703);
  EXPECT_EQ(platform::Random::GetState(), seeded);
  // The manual clock is global and would otherwise stay in force for later tests.
  platform::Clock::UseSystem();
}

TEST(VelkUtils, RandomPointStaysInTheBox) {
  platform::Engine::Reset();
  auto& obj = platform::SceneObject::Create("zone");
  // Off the origin and with three different sides, so a forgotten offset or swapped axes would put
  // points outside.
  obj.transform().SetPosition({10, 0, -4});
  auto& box = obj.Add<platform::BoxCollider>();
  box.SetSize({2, 4, 6});
  platform::Random::Seed(3);
  for (int i = 0; i < 200; ++i) {
    platform::Vec3 p = VelkUtils::GetRandomPoint(box);
    EXPECT_TRUE(box.bounds().Contains(p));
  }
}
