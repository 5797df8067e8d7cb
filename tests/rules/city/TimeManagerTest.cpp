// The game clock: the game day and its per-second tick on frame time, and
// time away applied to the city countdowns with a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/world/GameController.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserPlayerInfo.h"
#include "data/UserSetting.h"
#include "profile/UserUnlockItem.h"
#include "rules/TimeManager.h"

namespace game {
namespace {

using testing::CityState;

// Base fixture for the clock tests. The clock keeps its state in statics that outlive a test, so
// SetUp puts them back to launch values and then makes a clock under the name the accessor uses.
// Tests drive it with whole engine frames through Ticks, or by handing SetSecToDayTime a time
// directly.
class GameClock : public CityState {
 protected:
  void SetUp() override {
    CityState::SetUp();
    // A quit sets isClosed, the first Init clears isInitTime and one test pauses Time::scale, so
    // each is restored here before the clock is made. Otherwise the result of a test would depend
    // on which ran before it.
    TimeManager::isInitTime = true;
    TimeManager::isClosed = false;
    platform::Time::scale = 1.0f;
    // As the start-up services make it.
    platform::SceneObject& object = platform::SceneObject::Create(std::string(TimeManager::kObjectName));
    object.Add<TimeManager>();
    platform::KeepAcrossScenes(object);
  }
  // Dereferences the accessor's result, so call it only while a clock exists; after the object is
  // destroyed or the engine has quit, GetInstance gives null.
  TimeManager& Clock() { return *TimeManager::GetInstance(); }
  // Counts the ticks raised while stepping.
  int Ticks(const std::vector<float>& frames) {
    int ticks = 0;
    // The handler writes to a local by reference, so it has to be removed before returning.
    // Subscribing per call also means that each result counts only the ticks of its own frames.
    uint64_t id = Clock().OnRefreshSec.Add([&] { ++ticks; });
    for (float dt : frames) platform::Engine::Step(dt);
    Clock().OnRefreshSec.Remove(id);
    return ticks;
  }
};

// ---- the game day -------------------------------------------------------------------

TEST_F(GameClock, TheClockObjectIsTheInstanceFromItsCreation) {
  TimeManager* clock = TimeManager::GetInstance();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(TimeManager::_instance.get(), clock);
  EXPECT_EQ(clock->object().name(), "singleton : TimeManager");
  // The day starts at 540, a multiple of 60, which is why currentSec starts at 0.
  EXPECT_EQ(clock->currentTime, 540.0f);
  EXPECT_EQ(clock->currentSec, 0);
}

// Reading a clock nobody made is a wiring error, never a new object made on
// the spot: one error for the whole stretch without a clock.
TEST_F(GameClock, WithoutAClockTheAccessorLogsOneErrorAndGivesNone) {
  platform::DestroyNow(TimeManager::GetInstance()->object());
  platform::Log::Clear();
  EXPECT_EQ(TimeManager::GetInstance(), nullptr);
  EXPECT_EQ(TimeManager::GetInstance(), nullptr);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(platform::Log::Contains("singleton : TimeManager"));
  EXPECT_EQ(platform::FindByName(TimeManager::kObjectName), nullptr);
  // A clock made later is found, and losing it again is reported again.
  platform::SceneObject::Create(std::string(TimeManager::kObjectName)).Add<TimeManager>();
  ASSERT_NE(TimeManager::GetInstance(), nullptr);
  platform::DestroyNow(TimeManager::GetInstance()->object());
  EXPECT_EQ(TimeManager::GetInstance(), nullptr);
  // The log was not cleared in between, so 2 is the earlier error plus one for the new stretch
  // without a clock.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 2);
}

TEST_F(GameClock, FirstTickWhenTheClockPasses541) {
  // From 540 the first half second reaches 540.5 and crosses no whole second; the next reaches 541
  // and ticks. The five quarter frames below go from 541 to 542.25, passing only 542. These
  // fractions are exact in a float, so no rounding blurs the boundary.
  EXPECT_EQ(Ticks({0.5f}), 0);
  EXPECT_EQ(Ticks({0.5f}), 1);
  EXPECT_EQ(Clock().currentSec, 1);
  EXPECT_EQ(Ticks({0.25f, 0.25f, 0.25f, 0.25f, 0.25f}), 1);
}

TEST_F(GameClock, TheDayWrapsToZeroAndTicks) {
  // 1439.5 + 0.6 passes 1440, the end of the day. The time lands on exactly 0, not 0.1, so the
  // excess is dropped. currentSec is set to 59 to match, as 1439 leaves 59 when divided by 60.
  Clock().currentTime = 1439.5f;
  Clock().currentSec = 59;
  EXPECT_EQ(Ticks({0.6f}), 1);
  EXPECT_EQ(Clock().currentTime, 0.0f);
  EXPECT_EQ(Clock().currentSec, 0);
}

TEST_F(GameClock, LongFramesCountOneSecondAndPausedTimeNone) {
  // A five-second frame moves the clock from 540 to 541 only, so a long hitch gives one tick and
  // not five.
  EXPECT_EQ(Ticks({5.0f}), 1);
  EXPECT_FLOAT_EQ(Clock().currentTime, 541.0f);
  platform::Time::scale = 0.0f;
  EXPECT_EQ(Ticks({1.0f, 1.0f, 1.0f}), 0);
  EXPECT_FLOAT_EQ(Clock().currentTime, 541.0f);
  platform::Time::scale = 1.0f;
  // Two and a half seconds of sixtieths: one tick per clock second.
  std::vector<float> second(150, 1.0f / 60.0f);
  // 150 frames of 1/60 take the clock from 541 to about 543.5, past 542 and 543. Ending half a
  // second from a boundary keeps the summed float error from changing the count.
  EXPECT_EQ(Ticks(second), 2);
}

TEST_F(GameClock, ARunningTickKeepsTheListItStartedWith) {
  TimeManager& clock = Clock();
  std::vector<std::string> heard;
  // Declared ahead of the first handler so that it can capture the id by reference; the id is
  // filled in below, before any tick is raised.
  uint64_t second = 0;
  clock.OnRefreshSec.Add([&] {
    heard.push_back("first");
    clock.OnRefreshSec.Remove(second);
    clock.OnRefreshSec.Add([&] { heard.push_back("late"); });
  });
  second = clock.OnRefreshSec.Add([&] { heard.push_back("second"); });
  clock.SetSecToDayTime(541.0f);
  // The first handler removes the second and adds a new one during the tick, yet the second is
  // still heard and the new one is not.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  clock.SetSecToDayTime(541.5f);  // the same second: no tick
  EXPECT_EQ(heard.size(), 2u);
  clock.SetSecToDayTime(542.0f);
  // Now the removal and the addition show. The first handler also removes the same id again, which
  // must be harmless, and adds another "late" that would be heard from the next tick on.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first", "late"}));
}

TEST_F(GameClock, CountdownTexts) {
  // Leading units are left out when zero, but the seconds always keep two digits. Hours neither
  // wrap into days nor stop at two digits: 360000 seconds is 100 hours.
  const std::pair<int32_t, const char*> cases[] = {
      {3661, "01:01:01"}, {3600, "01:00:00"}, {61, "01:01"}, {59, "59"},       {0, "00"},
      {86399, "23:59:59"}, {600, "10:00"},    {360000, "100:00:00"}, {7, "07"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(TimeManager::SecToStringTime(seconds), text) << seconds;
}

TEST_F(GameClock, SpansRoundHalvesToEven) {
  platform::DateTime t0(2026, 5, 1, 8, 0, 0);
  // 2.5 giving 2 is the case that tells this rule from rounding halves away from zero, which would
  // give 3; 3.5 gives 4 under both. 3.501 is past the half, so it simply goes to the nearest.
  const std::pair<double, int32_t> cases[] = {{2.5, 2}, {3.5, 4}, {0.4, 0}, {-1.5, -2}, {86400.0, 86400}, {3.501, 4}};
  for (auto [seconds, expected] : cases)
    EXPECT_EQ(TimeManager::CalculateTravelTimeToSecond(t0, t0.AddMilliseconds(seconds * 1000)), expected) << seconds;
  // The widest possible span has far more seconds than an int32_t holds, so the result is held at
  // the maximum instead of overflowing.
  EXPECT_EQ(TimeManager::CalculateTravelTimeToSecond(platform::DateTime::MinValue(), platform::DateTime::MaxValue()),
            INT32_MAX);
}

// ---- time away --------------------------------------------------------------------------

class TimeAway : public GameClock {
 protected:
  void SetUp() override {
    GameClock::SetUp();
    controller = &platform::SceneObject::Create("city").Add<GameController>();
    reward = &platform::SceneObject::Create("offline").Add<OfflineRewardHandler>();
  }
  // The profile as last left `seconds` ago.
  void LeftAgo(double seconds) {
    // A negative argument puts the logout time in the future, which is how a clock moved back is
    // staged.
    Profile().setUserLastLogoutTime(TimeManager::LogoutTimeText(platform::Clock::Now().AddSeconds(-seconds)));
  }
  static UserSetting& Potion(int32_t i) { return *GameData::localBonusPotionTimeMap->at(i); }
  static UserCaptureLocation& Location(int32_t i) { return *GameData::localCaptureLocation->at(i); }
  static UserUnlockItem& Room(int32_t floor) { return *GameData::localTowerMap->at(floor); }
  // Mixes timers already at zero, short ones of 100 and long ones of 5000, so one time away shows
  // a timer left alone, one cut off at zero and one reduced. The three rooms share a count of 900
  // and differ only in item id, so any difference afterwards comes from the kind of room.
  void SetCountdowns() {
    Potion(0).setIntValue(0);
    Potion(1).setIntValue(100);
    Potion(2).setIntValue(5000);
    Location(0).setNextResetTime(5000);
    Location(0).setNextAttackTime(100);
    Location(0).setRewardTime(0);
    GameData::setLocalFreeSpinWheelTime(5000);
    GameData::setLocalShopAdsOfferTime(0);
    GameData::setLocalDailyRewardTime(100);
    Room(0).setItemId(9);  // a coin room
    Room(0).setCount(900);
    Room(1).setItemId(3);  // another kind of room
    Room(1).setCount(900);
    Room(2).setItemId(-1);  // empty
    Room(2).setCount(900);
  }
  // Plain pointers to components held by the objects made in SetUp; they must not be used once a
  // test has destroyed those objects.
  GameController* controller = nullptr;
  OfflineRewardHandler* reward = nullptr;
};

TEST_F(TimeAway, FirstMeasurementGoesToTheCityStart) {
  SetCountdowns();
  LeftAgo(1000);
  int64_t coins = GameData::coin();
  Clock().Init();
  EXPECT_FALSE(TimeManager::isInitTime);
  EXPECT_EQ(controller->offlineTime, 1000);
  EXPECT_EQ(GameData::coin(), coins);  // nothing paid yet

  EXPECT_EQ(Potion(0).getIntValue(), 0);
  EXPECT_EQ(Potion(1).getIntValue(), 0);
  EXPECT_EQ(Potion(2).getIntValue(), 4000);
  EXPECT_EQ(Location(0).getNextResetTime(), 4000);
  EXPECT_EQ(Location(0).getNextAttackTime(), 0);
  EXPECT_EQ(Location(0).getRewardTime(), 0);
  EXPECT_EQ(GameData::localFreeSpinWheelTime(), 4000);
  EXPECT_EQ(GameData::localShopAdsOfferTime(), 0);
  EXPECT_EQ(GameData::localDailyRewardTime(), 0);
  // 900 - 1000 stops at zero for the coin room, while the other kind of room and the empty one are
  // not counted down.
  EXPECT_EQ(Room(0).getCount(), 0);
  EXPECT_EQ(Room(1).getCount(), 900);
  EXPECT_EQ(Room(2).getCount(), 900);
}

TEST_F(TimeAway, CountdownsStopAtZero) {
  SetCountdowns();
  LeftAgo(250);
  Clock().Init();
  EXPECT_EQ(controller->offlineTime, 250);
  EXPECT_EQ(Potion(0).getIntValue(), 0);
  EXPECT_EQ(Potion(1).getIntValue(), 0);  // 100 - 250
  EXPECT_EQ(Potion(2).getIntValue(), 4750);
  EXPECT_EQ(Location(0).getNextAttackTime(), 0);
  EXPECT_EQ(Location(0).getRewardTime(), 0);
  EXPECT_EQ(GameData::localDailyRewardTime(), 0);
  // 900 - 250: a span shorter than the count leaves the rest.
  EXPECT_EQ(Room(0).getCount(), 650);
}

TEST_F(TimeAway, ANeverLeftProfileStoresNowAndCountsNoTime) {
  SetCountdowns();
  ASSERT_TRUE(Profile().getUserLastLogoutTime().empty());
  Clock().Init();
  EXPECT_FALSE(TimeManager::isInitTime);
  EXPECT_EQ(Profile().getUserLastLogoutTime(), std::to_string(platform::Clock::NowTicks()));
  EXPECT_EQ(controller->offlineTime, 0);
  EXPECT_EQ(Potion(2).getIntValue(), 5000);
  EXPECT_EQ(Room(0).getCount(), 900);
}

TEST_F(TimeAway, FocusRegainPaysOnlyTheTimeSinceTheLastLoss) {
  SetFloor(1);
  LeftAgo(0);
  // Init has to run first, because focus changes are not measured while isInitTime is still set.
  Clock().Init();
  int64_t coins = GameData::coin();

  platform::Engine::SendAppFocus(false);
  EXPECT_EQ(Profile().getUserLastLogoutTime(), std::to_string(platform::Clock::NowTicks()));
  EXPECT_EQ(Profile().getUserNotificationTimeByCoinFull(), 14400);
  clock->AdvanceSeconds(600);
  platform::Engine::SendAppFocus(true);
  EXPECT_EQ(GameData::coin(), coins + 10);  // ten minutes of one coin
  // 600 seconds hold two full stretches of 300; the 400 seconds further down hold one.
  EXPECT_EQ(reward->exp(), 2);

  clock->AdvanceSeconds(5000);  // in the game: not time away
  platform::Engine::SendAppFocus(false);
  clock->AdvanceSeconds(400);
  platform::Engine::SendAppFocus(true);
  // 400 seconds are six whole minutes, so six more coins; the odd 40 seconds pay nothing. The 5000
  // seconds of play do not count because losing focus stores a new logout time.
  EXPECT_EQ(GameData::coin(), coins + 16);
  EXPECT_EQ(reward->exp(), 1);
  EXPECT_EQ(controller->offlineTime, 0);

  // Under five minutes away pays nothing.
  platform::Engine::SendAppFocus(false);
  clock->AdvanceSeconds(299);
  platform::Engine::SendAppFocus(true);
  EXPECT_EQ(GameData::coin(), coins + 16);
}

TEST_F(TimeAway, BeforeTheFirstInitFocusChangesOnlySave) {
  LeftAgo(1000);
  std::string stored = Profile().getUserLastLogoutTime();
  platform::Engine::SendAppFocus(false);
  clock->AdvanceSeconds(600);
  platform::Engine::SendAppFocus(true);
  EXPECT_EQ(Profile().getUserLastLogoutTime(), stored);
  EXPECT_TRUE(TimeManager::isInitTime);
  Clock().Init();
  // 1000 seconds before the test plus 600 during it. Had the early focus loss overwritten the
  // stored time, the first 1000 would be lost.
  EXPECT_EQ(controller->offlineTime, 1600);
}

TEST_F(TimeAway, AClockMovedBackCountsAsNoTimeAway) {
  SetCountdowns();
  LeftAgo(-500);  // the stored logout time lies ahead
  Clock().Init();
  // The raw difference is -500. It is taken as zero, since subtracting it would lengthen the
  // countdowns, 5000 becoming 5500.
  EXPECT_EQ(controller->offlineTime, 0);
  EXPECT_EQ(Potion(2).getIntValue(), 5000);
  EXPECT_EQ(Location(0).getNextResetTime(), 5000);
  EXPECT_EQ(Room(0).getCount(), 900);

  // A change of the device clock alone does not move the readings.
  platform::Engine::SendAppFocus(false);
  clock->ShiftDeviceClock(platform::Duration::FromHours(-5));
  clock->AdvanceSeconds(360);
  platform::Engine::SendAppFocus(true);
  EXPECT_EQ(reward->exp(), 1);  // six minutes
}

TEST_F(TimeAway, UnreadableLogoutTimeCountsAsNoTimeAway) {
  SetCountdowns();
  Profile().setUserLastLogoutTime("Tuesday, sometime");
  Clock().Init();
  EXPECT_TRUE(LoggedError("unreadable logout time"));
  EXPECT_FALSE(TimeManager::isInitTime);
  EXPECT_EQ(controller->offlineTime, 0);
  EXPECT_EQ(Potion(2).getIntValue(), 5000);

  // The general date text reads back too.
  Profile().setUserLastLogoutTime(platform::Clock::Now().AddSeconds(-700).ToString());
  // Set again so that the next Init counts as a first measurement and hands its span to the
  // controller.
  TimeManager::isInitTime = true;
  Clock().Init();
  EXPECT_EQ(controller->offlineTime, 700);
  EXPECT_FALSE(TimeManager::ReadLogoutTime("-5").has_value());
  EXPECT_FALSE(TimeManager::ReadLogoutTime("").has_value());
}

TEST_F(TimeAway, AbsentCityStartAndRewardAreSkipped) {
  platform::DestroyNow(controller->object());
  platform::DestroyNow(reward->object());
  SetCountdowns();
  LeftAgo(1000);
  Clock().Init();
  EXPECT_EQ(Potion(2).getIntValue(), 4000);
  // isInitTime is now false, so this second Init takes the later path, where the reward handler
  // would be used. The countdowns drop by another 1000 all the same.
  LeftAgo(1000);
  Clock().Init();
  EXPECT_EQ(Potion(2).getIntValue(), 3000);
}

TEST_F(TimeAway, QuitStoresTheLogoutTimeAndTheLoginTick) {
  Clock();
  platform::Engine::RequestQuit();
  // The quit is only requested above; it is carried out during this step.
  platform::Engine::Step(1.0f / 60.0f);
  EXPECT_TRUE(TimeManager::isClosed);
  EXPECT_EQ(TimeManager::GetInstance(), nullptr);
  EXPECT_FALSE(TimeManager::_instance);
  int64_t now = platform::Clock::NowTicks();
  EXPECT_EQ(Profile().getUserLastLogoutTime(), std::to_string(now));
  EXPECT_EQ(GameData::localPlayerInfoMap->at(0)->getUserLastLoginTick(), now);
}

// A launch after a quit in the same process makes its clock anew: that one
// is found, and its first measurement of time away goes to the city start.
TEST_F(TimeAway, AClockMadeAfterTheQuitCountsAsANewLaunchs) {
  Clock().Init();
  ASSERT_FALSE(TimeManager::isInitTime);
  platform::Engine::RequestQuit();
  platform::Engine::Step(1.0f / 60.0f);
  ASSERT_EQ(TimeManager::GetInstance(), nullptr);

  platform::SceneObject& object = platform::SceneObject::Create(std::string(TimeManager::kObjectName));
  TimeManager& again = object.Add<TimeManager>();
  // Making the clock is itself what clears isClosed and sets isInitTime again; unlike SetUp, this
  // test touches neither flag.
  EXPECT_FALSE(TimeManager::isClosed);
  EXPECT_EQ(TimeManager::GetInstance(), &again);
  EXPECT_TRUE(TimeManager::isInitTime);
  SetCountdowns();
  LeftAgo(1000);
  again.Init();
  EXPECT_FALSE(TimeManager::isInitTime);
  EXPECT_EQ(controller->offlineTime, 1000);
}

TEST_F(TimeAway, ReminderEntriesAreResetOnlyWhenPresent) {
  LeftAgo(0);
  Clock().Init();
  platform::Engine::SendAppFocus(false);
  EXPECT_FALSE(platform::Preferences::HasKey("NotificationTimeByFreeSpinWheel"));
  EXPECT_FALSE(platform::Preferences::HasKey("NotificationTimeByCoinFull"));

  platform::Preferences::SetInt("NotificationTimeByFreeSpinWheel", 1234);
  platform::Preferences::SetInt("NotificationTimeByCoinFull", 99);
  // Regaining focus and losing it again repeats the handling, this time with both keys present, so
  // their old values give way to -1.
  platform::Engine::SendAppFocus(true);
  platform::Engine::SendAppFocus(false);
  EXPECT_EQ(platform::Preferences::GetInt("NotificationTimeByFreeSpinWheel"), -1);
  EXPECT_EQ(platform::Preferences::GetInt("NotificationTimeByCoinFull"), -1);
  platform::Preferences::Reload();  // saved, not only in memory
  EXPECT_EQ(platform::Preferences::GetInt("NotificationTimeByCoinFull"), -1);
}

}  // namespace
}  // namespace game
