#pragma once
// The city world's clock, one object for the whole run, made by the start-up
// services before the first scene (content names it kObjectName):
//  - a game day of 1440 clock seconds (starting at 540) on scaled frame time,
//    with OnRefreshSec raised once per whole clock second, at most once a
//    frame; a frame counts for at most one second;
//  - time away: Init takes the seconds since the stored logout time off every
//    stored city countdown (never below 0); the run's first measurement goes
//    to the city start, later ones straight to the offline reward;
//  - focus loss and quit store the logout time, every focus change, pause and
//    quit saves the profile.
// Wall-clock readings come from platform::Clock::Now(), which does not follow
// changes of the device clock. The logout time is stored as the decimal ticks
// (100 ns since 0001-01-01) of that clock, so a change of the device's
// regional format cannot make it unreadable. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/device/DateTime.h"
#include "rules/RefreshSecEvent.h"

namespace game {

class TimeManager : public platform::Component {
 public:
  // Set when the clock object is created. Read it through GetInstance, which
  // reports a missing clock.
  inline static platform::Ref<TimeManager> _instance;
  // True until the run's first measurement of time away.
  inline static bool isInitTime = true;
  // The coin-full reminder delay written to the profile on focus loss.
  static constexpr int32_t _leaveNotificationTime = 14400;
  inline static bool isClosed = false;
  inline static int32_t countNextDayMin = 540;
  inline static int32_t countDayNightMin = 1440;

  static constexpr std::string_view kNotificationTimeByFreeSpinWheel = "NotificationTimeByFreeSpinWheel";
  static constexpr std::string_view kNotificationTimeByCoinFull = "NotificationTimeByCoinFull";
  static constexpr std::string_view kObjectName = "singleton : TimeManager";

  // The clock object; null once the application quit. A clock that was never
  // made is a wiring error: logged once, and null.
  static TimeManager* GetInstance();

  void OnCreate() override;
  void OnUpdate() override { GameTime(); }
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  // Applies the time since the stored logout time to the city countdowns.
  void Init();
  // "01:01:01", "01:01", "59": hours and minutes only when there are some.
  static std::string SecToStringTime(int32_t seconds);
  // Sets currentSec from the clock time and raises the tick when it changed.
  void SetSecToDayTime(float time);
  // The whole seconds from earlier to later, rounded halves to even; may be
  // negative.
  static int32_t CalculateTravelTimeToSecond(platform::DateTime earlier, platform::DateTime later);
  int32_t CalculateTravelTimeToSecond() const;
  void NotificationTimeByFreeSpinWheel();
  void NotificationTimeByCoinFull();

  // The stored form of a logout time, and its reading; nothing for a text
  // that is neither ticks nor the general date-and-time text.
  static std::string LogoutTimeText(platform::DateTime time);
  static std::optional<platform::DateTime> ReadLogoutTime(std::string_view text);

  float currentTime = 540.0f;
  int32_t currentHour = 0;
  int32_t currentMin = 0;
  int32_t currentSec = 0;
  RefreshSecEvent OnRefreshSec;

 private:
  void GameTime();
  static void ResetNotificationTimeByFreeSpinWheel();
  static void ResetNotificationTimeByCoinFull();
  static void ResetNotificationEntry(std::string_view key);
  // Stores now as the profile's logout time.
  void StoreLogoutTime(platform::DateTime now);
  // Takes s seconds off every stored city countdown.
  static void ApplyTimeAway(int32_t s);

  platform::DateTime _preLoginTime;
  platform::DateTime _currentLoginTime;
};

}  // namespace game
