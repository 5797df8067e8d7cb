/*
 * Keeps the capture battle log in GameData::localUserBattleLogMap and draws it into a growing list
 * of rows. The AddBattleLog overloads all end in Add, which stores an entry marked as new, and
 * then update the marker on the map. Refresh drops expired entries, sorts the rest by age, fills
 * the rows and clears the new marks, so opening the panel is what makes entries count as seen.
 * RefreshLogTips derives the marker from those same marks and therefore has to run after a change
 * to them.
 */
#include "city/pvp/CaptureViewBattleLogHandler.h"

#include <cmath>

#include "city/pvp/PvpSprites.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/device/Clock.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserBattleLog.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserPlayerInfo.h"
#include "rules/Formula.h"

namespace game {
namespace {

// A tick is 100 ns, so a difference of 25,000,000 ticks is an age of 2.5 s.
constexpr double kTicksPerSecond = 10000000.0;

double AgeSeconds(int64_t ticks) { return double(platform::Clock::NowTicks() - ticks) / kTicksPerSecond; }

// Stops the running tween and resets the scale first, because a punch starts from the current
// scale and a tween killed halfway would leave the object slightly too large or small.
void PunchLoop(platform::SceneObject& target, float strength) {
  platform::Tweens::KillTarget(target);
  target.transform().SetLocalScale({1, 1, 1});
  platform::Tweens::Scale(target.transform(), strength, 1.0f)
      .SetEase(platform::Ease::Punch)
      .SetLoops(-1, platform::LoopType::PingPong)
      .BindTo(target);
}

}  // namespace

int32_t CaptureViewBattleLogHandler::LogKey(int64_t ticks) {
  // Unsigned, so that probing past the top wraps to 0 instead of overflowing. For example ticks
  // 4294967301, which is 2^32 + 5, give key 5, and 6 if 5 is taken.
  uint32_t key = static_cast<uint32_t>(static_cast<uint64_t>(ticks));
  // The low 32 bits repeat every 429.5 s: probe on instead of losing an entry.
  const auto& map = *GameData::localUserBattleLogMap;
  // A map of n entries gets n + 1 tries on different keys, so at least one of them is free when
  // the loop ends.
  for (size_t tries = 0; tries <= map.size(); ++tries, ++key)
    if (map.find(static_cast<int32_t>(key)) == map.end()) break;
  return static_cast<int32_t>(key);
}

// The full ticks are kept as the time value, since the key has lost the high bits and may have
// been probed on. Callers update the marker themselves afterwards.
void CaptureViewBattleLogHandler::Add(int64_t ticks, std::string name, int32_t icon, int32_t level, bool isAttacker,
                                      bool isWin, int32_t score) {
  auto log = std::make_shared<UserBattleLog>();
  log->setTimeValue(ticks);
  log->setId(LogKey(ticks));
  log->setName(std::move(name));
  log->setIconIndex(icon);
  log->setLevel(level);
  log->setScore(score);
  log->setIsAttacker(isAttacker);
  log->setIsWin(isWin);
  log->setIsNew(true);
  (*GameData::localUserBattleLogMap)[log->getId()] = log;
}

void CaptureViewBattleLogHandler::AddBattleLog(const UserCaptureLocation& in_location, bool in_isAttacker,
                                               bool in_isWin, int32_t in_score) {
  AddBattleLog(in_location, in_isAttacker, in_isWin, in_score, platform::Clock::Now());
}

void CaptureViewBattleLogHandler::AddBattleLog(const UserCaptureLocation& in_location, bool in_isAttacker,
                                               bool in_isWin, int32_t in_score, platform::DateTime in_time) {
  Add(in_time.Ticks(), in_location.getPlayerName(), in_location.getPlayerIcon(), in_location.getLevel(),
      in_isAttacker, in_isWin, in_score);
  RefreshLogTips();
}

void CaptureViewBattleLogHandler::AddBattleLog(const CaptureRankData& in_data, bool in_isAttacker, bool in_isWin,
                                               int32_t in_score) {
  // The score is passed along but the overload below stores 0 instead.
  AddBattleLog(in_data, in_isAttacker, in_isWin, in_score, platform::Clock::Now());
}

void CaptureViewBattleLogHandler::AddBattleLog(const CaptureRankData& in_data, bool in_isAttacker, bool in_isWin,
                                               int32_t /*in_score*/, platform::DateTime in_time) {
  // Defence entries never show a score.
  Add(in_time.Ticks(), in_data.name, in_data.icon, in_data.level, in_isAttacker, in_isWin, 0);
  RefreshLogTips();
}

// Picks a random moment between now and the later of the last login and the newest entry. Entries
// added just before count too, so several defences logged in a row move forward in time. With the
// newest one an hour old, s is 3600 and the result lies 1 to 3600 seconds back.
platform::DateTime CaptureViewBattleLogHandler::getFakeDateTime() {
  int64_t newest = 0;
  auto info = GameData::localPlayerInfoMap->find(0);
  if (info != GameData::localPlayerInfoMap->end() && info->second) newest = info->second->getUserLastLoginTick();
  for (const auto& [id, log] : *GameData::localUserBattleLogMap)
    if (log && log->getTimeValue() > newest) newest = log->getTimeValue();
  const platform::DateTime now = platform::Clock::Now();
  if (newest != 0) {
    const int64_t s = static_cast<int64_t>((now.Ticks() - newest) / static_cast<int64_t>(kTicksPerSecond));
    // One second back is the least; it also covers s of 1, 0 or below, for which there is no range
    // to draw from.
    int32_t u = 1;
    // Clamped before the cast, because a very old login tick could give more seconds than 32 bits
    // hold.
    if (s > 1) u = platform::Random::IntRange(1, static_cast<int32_t>(std::min<int64_t>(s, INT32_MAX)));
    return now.AddSeconds(-double(u));
  }
  // With neither a login time nor an entry to start from, the time falls 5 to 30 minutes back.
  return now.AddSeconds(-double(platform::Random::IntRange(300, 1800)));
}

// Rounds down to the largest fitting unit: 59.9 s gives 59 with text 1087, 150 s gives 2 with text
// 1086, 7300 s gives 2 with text 1085. From displayEasyTimeSec on, the full date is shown instead.
std::string CaptureViewBattleLogHandler::AgeText(double ageSeconds, int64_t ticks, int64_t displayEasyTimeSec) {
  using platform::TextFormat;
  if (ageSeconds >= double(displayEasyTimeSec)) return platform::DateTime(ticks).ToString();
  const std::string ago = GameText::LangMap(1084);
  if (ageSeconds < 60)
    return TextFormat::ToText(int32_t(std::floor(ageSeconds))) + " " + GameText::LangMap(1087) + " " + ago;
  if (ageSeconds < 3600)
    return TextFormat::ToText(int32_t(std::floor(ageSeconds / 60))) + " " + GameText::LangMap(1086) + " " + ago;
  return TextFormat::ToText(int32_t(std::floor(ageSeconds / 3600))) + " " + GameText::LangMap(1085) + " " + ago;
}

void CaptureViewBattleLogHandler::Refresh() {
  for (auto& box : boxes)
    if (box) box->object().SetActive(false);
  auto& map = *GameData::localUserBattleLogMap;
  // Keys are collected first and erased afterwards, since erasing inside the range loop would
  // invalidate its iterator. Null entries go as well, which lets the loops below use log without a
  // check.
  std::vector<int32_t> expired;
  for (const auto& [id, log] : map)
    if (!log || AgeSeconds(log->getTimeValue()) > double(removeLogSec)) expired.push_back(id);
  for (auto it = expired.rbegin(); it != expired.rend(); ++it) map.erase(*it);
  std::vector<int32_t> keys;
  std::vector<double> ages;
  for (const auto& [id, log] : map) {
    keys.push_back(id);
    ages.push_back(AgeSeconds(log->getTimeValue()));
  }
  // Ordered by age and not by key, because the keys are wrapped low bits and say nothing about
  // which entry is newer.
  const std::vector<int32_t> order = Formula::SortingDictionaryByDoubleValue(keys, ages, SortingLayer::Lower);
  for (size_t n = 0; n < order.size(); ++n) {
    // Rows are added one at a time as n reaches the end of the list, and the copies stay in boxes
    // for the next Refresh. Without a first row the remaining entries stay in the log undrawn.
    if (boxes.size() <= n) {
      if (boxes.empty() || !boxes[0]) {
        platform::Log::Errorf("CaptureViewBattleLogHandler: no first row to copy; {} entries not listed", order.size());
        break;
      }
      platform::SceneObject& copy =
          platform::Clone(boxes[0]->object(), scrollRectOption ? &scrollRectOption->transform() : nullptr);
      copy.transform().SetLocalScale({1, 1, 1});
      boxes.emplace_back(copy.Get<CaptureViewBattleLogBoxData>());
    }
    CaptureViewBattleLogBoxData* box = boxes[n].get();
    UserBattleLog& log = *map.at(order[n]);
    // An entry that meets a null row is not drawn and keeps its new mark.
    if (!box) continue;
    box->object().SetActive(true);
    const bool attack = log.getIsAttacker();
    if (box->playerIcon) box->playerIcon->SetSprite(PvpSprites::CharacterIcon(log.getIconIndex()));
    if (box->titleText) {
      box->titleText->SetText(GameText::LangMap(attack ? 1088 : 1089));
      box->titleText->SetColor(attack ? attackerNameColor : defenderNameColor);
    }
    if (box->frame) box->frame->SetSprite(PvpSprites::MainMenu(attack ? "Pvp_Attacker_frame" : "Pvp_Defender_frame"));
    if (box->nameText) box->nameText->SetText(log.getName());
    if (box->levelText) box->levelText->SetText("Lv. " + platform::TextFormat::ToText(log.getLevel()));
    // The win or lose sign sits 17 units lower in an attack row, which also shows the score group.
    const platform::Vec3 place = attack ? platform::Vec3{-10, -92, 0} : platform::Vec3{-10, -75, 0};
    if (box->winGroup) {
      box->winGroup->SetActive(log.getIsWin());
      box->winGroup->transform().SetLocalPosition(place);
    }
    if (box->loseGroup) {
      box->loseGroup->SetActive(!log.getIsWin());
      box->loseGroup->transform().SetLocalPosition(place);
    }
    if (box->attackScoreGroup) box->attackScoreGroup->SetActive(attack);
    if (attack && box->scoreText) box->scoreText->SetText(Formula::IntToScoreFormatString(log.getScore()));
    if (box->timeText)
      box->timeText->SetText(AgeText(AgeSeconds(log.getTimeValue()), log.getTimeValue(), displayEasyTimeSec));
    // The mark must be read before the next line clears it; the row then keeps its sign until the
    // following Refresh.
    if (box->newGroup) box->newGroup->SetActive(log.getIsNew());
    log.setIsNew(false);
  }
  // Runs after the loop, so the marker on the map goes out once the drawn entries have lost their
  // marks.
  RefreshLogTips();
}

bool CaptureViewBattleLogHandler::HasNewLog() {
  for (const auto& [id, log] : *GameData::localUserBattleLogMap)
    if (log && log->getIsNew()) return true;
  return false;
}

void CaptureViewBattleLogHandler::RefreshLogTips() {
  if (!tips) return;
  if (HasNewLog()) {
    PunchLoop(*tips, 0.3f);
    tips->SetActive(true);
  } else {
    // The loop has no end of its own and is stopped before the marker is hidden.
    platform::Tweens::KillTarget(*tips);
    tips->SetActive(false);
  }
}

void CaptureViewBattleLogHandler::OpenButton() {
  SoundHandler::SelectButtonSound();
  object().SetActive(true);
  if (group) {
    group->SetActive(true);
    group->transform().SetLocalScale({1, 1, 1});
    platform::Tweens::KillTarget(*group);
    platform::Tweens::Scale(group->transform(), 0.2f, 1.0f).SetEase(platform::Ease::Punch).BindTo(*group);
  }
  // Drawing the rows also clears their new marks, so calling this without showing the panel would
  // lose them.
  Refresh();
}

void CaptureViewBattleLogHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  if (group) platform::Tweens::KillTarget(*group);
  object().SetActive(false);
}

void CaptureViewBattleLogHandler::ClearBattleLogButton() {
  SoundHandler::SelectButtonSound();
  // Empties the profile's map, attacks and defences alike; Refresh then hides the rows and the
  // marker.
  GameData::localUserBattleLogMap->clear();
  Refresh();
}

}  // namespace game
