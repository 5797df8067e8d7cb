/*
 * Keeps the game clock and settles the time the player was away. Each GameTime step advances a day
 * counter and raises the once-per-second event when the second changes. Losing focus or quitting
 * stores the logout time in the profile; Init reads it back, takes the seconds away off the saved
 * countdowns and then announces them through RulesNotices. The flag isInitTime separates the first
 * measurement of a launch from later ones, and until that first one is done OnAppFocus neither
 * measures nor stores a time. After a quit GetInstance returns null until a new clock object is
 * created.
 */
#include "rules/TimeManager.h"

#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"
#include "profile/GameData.h"
#include "rules/StaticHelper.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"
#include "profile/UserUnlockItem.h"
#include "tables/GameDatabase.h"
#include "rules/RulesNotices.h"

namespace game {
namespace {

constexpr int32_t kCoinRoomBuildingType = 2;

// v - s, never below 0; in 64 bits so that no stored value can overflow.
int32_t Reduced(int32_t value, int32_t s) {
  // 30 less 50 gives 0, 90 less 50 gives 40.
  int64_t r = static_cast<int64_t>(value) - s;
  return r < 0 ? 0 : static_cast<int32_t>(r);
}

}  // namespace

namespace {
// One error for each stretch without a clock, not one a frame.
bool reportedMissing = false;
}  // namespace

TimeManager* TimeManager::GetInstance() {
  // A clock closed by the quit is expected, so this case returns null without an error. Callers
  // must be ready for null.
  if (isClosed) return nullptr;
  if (TimeManager* clock = _instance.get()) return clock;
  if (!reportedMissing) {
    reportedMissing = true;
    platform::Log::Errorf("TimeManager: no clock object '{}'; the start-up services make it", kObjectName);
  }
  return nullptr;
}

void TimeManager::OnCreate() {
  // A clock made after the quit closed the last one is a new launch's (runs
  // played one after another in one process): it counts, and its first
  // measurement of time away is the launch's first.
  if (isClosed) {
    isClosed = false;
    isInitTime = true;
  }
  _instance = platform::Ref<TimeManager>(this);
  // Re-arms the error, so a later stretch without a clock is reported again.
  reportedMissing = false;
}

void TimeManager::GameTime() {
  float step = platform::Time::delta;
  // With at most one second per step the second cannot jump over a value: a frame of three seconds
  // gives one tick, and the clock simply falls behind.
  if (step > 1.0f) step = 1.0f;
  currentTime += step;
  if (currentTime >= static_cast<float>(countDayNightMin)) currentTime = 0.0f;
  SetSecToDayTime(currentTime);
}

void TimeManager::SetSecToDayTime(float time) {
  // The second within the minute: 125.7 gives 5.
  auto s = static_cast<int32_t>(std::trunc(std::fmod(std::fmod(time, 3600.0f), 60.0f)));
  int32_t old = currentSec;
  // Set before the event so that listeners already read the new second.
  currentSec = s;
  if (OnRefreshSec.HasListeners() && s != old) OnRefreshSec.Raise();
}

// Plain ticks read back exactly and don't depend on a date format.
std::string TimeManager::LogoutTimeText(platform::DateTime time) { return std::to_string(time.Ticks()); }

std::optional<platform::DateTime> TimeManager::ReadLogoutTime(std::string_view text) {
  int64_t ticks = 0;
  if (platform::TextFormat::TryParseInt(text, ticks)) {
    // Numbers outside the calendar are refused before a DateTime is built from them; Init then
    // counts no time away.
    if (ticks < 0 || ticks > platform::DateTime::kMaxTicks) return std::nullopt;
    return platform::DateTime(ticks);
  }
  // The general date-and-time text, as older saves may hold it.
  return platform::DateTime::Parse(text);
}

void TimeManager::StoreLogoutTime(platform::DateTime now) {
  auto profile = StaticHelper::GetUserProfile();
  if (!profile) {
    platform::Log::Error("TimeManager: no current profile to store the logout time in");
    return;
  }
  profile->setUserLastLogoutTime(LogoutTimeText(now));
}

void TimeManager::Init() {
  _currentLoginTime = platform::Clock::Now();
  auto profile = StaticHelper::GetUserProfile();
  if (!profile) {
    platform::Log::Error("TimeManager.Init: no current profile");
    return;
  }
  const std::string& stored = profile->getUserLastLogoutTime();
  if (stored.empty()) {
    // Never left yet: no time away.
    profile->setUserLastLogoutTime(LogoutTimeText(_currentLoginTime));
    // Clears the flag without raising either notice, so a brand-new profile gets no offline
    // reward, and from now on losing focus stores the logout time.
    isInitTime = false;
    return;
  }
  int32_t s = 0;
  if (auto pre = ReadLogoutTime(stored)) {
    _preLoginTime = *pre;
    s = CalculateTravelTimeToSecond(_preLoginTime, _currentLoginTime);
    if (s < 0) {
      // The logout time lies ahead: the clock was moved back. Countdowns never grow.
      platform::Log::Warningf("TimeManager.Init: logout time {} s in the future, counted as no time away", -s);
      s = 0;
    }
  } else {
    platform::Log::Errorf("TimeManager.Init: unreadable logout time \"{}\", counted as no time away", stored);
  }
  // The countdowns are reduced before the notices, so listeners see them up to date. After an
  // unreadable time s is 0 and positive countdowns stay as they are.
  ApplyTimeAway(s);
  if (isInitTime) {
    // Cleared before the event, so a measurement started by a listener would already count as a
    // later one.
    isInitTime = false;
    RulesNotices::firstTimeAway.Raise(s);
  } else {
    RulesNotices::timeAwayAgain.Raise(s);
  }
}

void TimeManager::ApplyTimeAway(int32_t s) {
  const auto& potions = *GameData::localBonusPotionTimeMap;
  for (int32_t i = 0; i < static_cast<int32_t>(potions.size()); ++i) {
    auto it = potions.find(i);
    if (it == potions.end()) continue;
    UserSetting& row = *it->second;
    // Only running countdowns are touched; Reduced would turn a negative value into 0.
    if (row.getIntValue() > 0) row.setIntValue(Reduced(row.getIntValue(), s));
  }
  for (auto& [key, location] : *GameData::localCaptureLocation) {
    location->setNextResetTime(Reduced(location->getNextResetTime(), s));
    location->setNextAttackTime(Reduced(location->getNextAttackTime(), s));
    location->setRewardTime(Reduced(location->getRewardTime(), s));
  }
  if (GameData::localFreeSpinWheelTime() > 0)
    GameData::setLocalFreeSpinWheelTime(Reduced(GameData::localFreeSpinWheelTime(), s));
  if (GameData::localShopAdsOfferTime() > 0)
    GameData::setLocalShopAdsOfferTime(Reduced(GameData::localShopAdsOfferTime(), s));
  if (GameData::localDailyRewardTime() > 0)
    GameData::setLocalDailyRewardTime(Reduced(GameData::localDailyRewardTime(), s));
  for (auto& [floor, room] : *GameData::localTowerMap) {
    if (room->getItemId() < 0) continue;
    auto building = GameDatabase::towerBuildingMap.find(room->getItemId());
    if (building == GameDatabase::towerBuildingMap.end()) continue;
    // In a coin room the count is a countdown in seconds, so it shrinks with the time away; other
    // rooms keep theirs.
    if (building->second->getBuildingType() == kCoinRoomBuildingType)
      room->setCount(Reduced(room->getCount(), s));
  }
}

void TimeManager::OnAppFocus(bool focused) {
  // Before the first Init the stored logout time is still unmeasured; writing a new one here would
  // lose the time away.
  if (!isInitTime) {
    if (focused) {
      Init();
    } else {
      platform::DateTime now = platform::Clock::Now();
      _preLoginTime = now;
      StoreLogoutTime(now);
      NotificationTimeByFreeSpinWheel();
      NotificationTimeByCoinFull();
    }
  }
  StaticHelper::SaveUserProfile_Locally();
}

void TimeManager::OnAppPause(bool /*paused*/) { StaticHelper::SaveUserProfile_Locally(); }

void TimeManager::OnAppQuit() {
  // Closed before anything else, so GetInstance gives null from here on.
  isClosed = true;
  _instance.Reset();
  platform::DateTime now = platform::Clock::Now();
  _preLoginTime = now;
  StoreLogoutTime(now);
  auto player = GameData::localPlayerInfoMap->find(0);
  if (player != GameData::localPlayerInfoMap->end()) {
    player->second->setUserLastLoginTick(now.Ticks());
  } else {
    platform::Log::Error("TimeManager: no player record to store the last login tick in");
  }
  StaticHelper::SaveUserProfile_Locally();
}

std::string TimeManager::SecToStringTime(int32_t seconds) {
  int32_t h = seconds / 3600;
  int32_t m = (seconds % 3600) / 60;
  int32_t s = (seconds % 3600) % 60;
  std::string text;
  if (h >= 1) text += platform::TextFormat::Format("{0:D2}:", h);
  // Minutes also appear as 00 once there are hours: 3605 gives 01:00:05, 65 gives 01:05 and 9
  // gives 09.
  if (m >= 1 || h >= 1) text += platform::TextFormat::Format("{0:D2}:", m);
  text += platform::TextFormat::Format("{0:D2}", s);
  return text;
}

int32_t TimeManager::CalculateTravelTimeToSecond(platform::DateTime earlier, platform::DateTime later) {
  // The span passes through float, which holds whole seconds exactly only up to 16777216, about
  // 194 days; longer spans are slightly rounded.
  auto seconds = static_cast<float>((later - earlier).TotalSeconds());
  // In the default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
  double rounded = std::nearbyint(static_cast<double>(seconds));
  // Spans beyond the int range (centuries) are held at its ends.
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

int32_t TimeManager::CalculateTravelTimeToSecond() const {
  return CalculateTravelTimeToSecond(_preLoginTime, _currentLoginTime);
}

void TimeManager::NotificationTimeByFreeSpinWheel() { ResetNotificationTimeByFreeSpinWheel(); }

void TimeManager::NotificationTimeByCoinFull() {
  ResetNotificationTimeByCoinFull();
  if (auto profile = StaticHelper::GetUserProfile()) profile->setUserNotificationTimeByCoinFull(_leaveNotificationTime);
}

void TimeManager::ResetNotificationTimeByFreeSpinWheel() { ResetNotificationEntry(kNotificationTimeByFreeSpinWheel); }

void TimeManager::ResetNotificationTimeByCoinFull() { ResetNotificationEntry(kNotificationTimeByCoinFull); }

void TimeManager::ResetNotificationEntry(std::string_view key) {
  // An absent key stays absent; only an existing entry is set to -1, and only then are the
  // preferences written out.
  if (!platform::Preferences::HasKey(key)) return;
  platform::Preferences::SetInt(key, -1);
  platform::Preferences::Save();
}

}  // namespace game
