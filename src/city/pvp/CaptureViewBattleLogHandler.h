#pragma once
// The capture battle log: attack entries (the player attacked) and defence
// entries (the defence simulation of the capture map), newest first, with
// their age, a new-entry marker on the map, expiry after removeLogSec.
// Entries live in the profile's own map; the log never saves by itself.
#include <cstdint>
#include <string>
#include <vector>

#include "city/pvp/CaptureRankData.h"
#include "city/pvp/CaptureViewBattleLogBoxData.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DateTime.h"

namespace game {

class UserCaptureLocation;

class CaptureViewBattleLogHandler : public platform::Component {
 public:
  void AddBattleLog(const UserCaptureLocation& in_location, bool in_isAttacker, bool in_isWin, int32_t in_score);
  void AddBattleLog(const UserCaptureLocation& in_location, bool in_isAttacker, bool in_isWin, int32_t in_score,
                    platform::DateTime in_time);
  void AddBattleLog(const CaptureRankData& in_data, bool in_isAttacker, bool in_isWin, int32_t in_score);
  void AddBattleLog(const CaptureRankData& in_data, bool in_isAttacker, bool in_isWin, int32_t in_score,
                    platform::DateTime in_time);
  // A time inside the period the player was away (see the source).
  static platform::DateTime getFakeDateTime();
  void Refresh();
  void RefreshLogTips();
  static bool HasNewLog();
  void OpenButton();
  void CloseButton();
  void ClearBattleLogButton();

  // The map key of an entry at these ticks: their low 32 bits read as
  // signed; a key in use probes on to the next free one.
  static int32_t LogKey(int64_t ticks);
  // The age text of a row.
  static std::string AgeText(double ageSeconds, int64_t ticks, int64_t displayEasyTimeSec);

  int64_t removeLogSec = 259200;
  int64_t displayEasyTimeSec = 86400;
  platform::Ref<platform::SceneObject> group;
  std::vector<platform::Ref<CaptureViewBattleLogBoxData>> boxes;
  platform::Color attackerNameColor = platform::Color::white();
  platform::Color defenderNameColor = platform::Color::white();
  platform::Ref<platform::SceneObject> scrollRectOption;
  platform::Ref<platform::SceneObject> tips;

 private:
  static void Add(int64_t ticks, std::string name, int32_t icon, int32_t level, bool isAttacker, bool isWin,
                  int32_t score);
};

}  // namespace game
