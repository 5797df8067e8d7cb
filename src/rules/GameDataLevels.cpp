// GameData's experience and level flows, and the capture team's strength:
// they rest on the level formulas, so they live with the rules.
#include "profile/GameData.h"

#include <string>
#include <string_view>
#include "platform/base/Math.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/GameDataValues.h"
#include "profile/ProfileNotices.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

using namespace game_data;


constexpr float kExpBarSeconds = 0.3f;
constexpr std::string_view kHeadlessExpTween = "GameData.AddExp";

// The notices of the cars, buddies or talents that open at this level; the
// table stands in rising order of unlock level.
template <class Table, class LevelOf>
void NoticeUnlocks(const Table& table, int32_t lv, LevelOf levelOf, ProfileNotices::Unlock kind) {
  for (const auto& [key, row] : table) {
    int32_t unlock = levelOf(*row);
    if (unlock > lv) break;
    if (unlock != lv) continue;
    ProfileNotices::unlockReached.Raise(kind, row->getId());
  }
}

}  // namespace

void GameData::AddExp(int32_t value) {
  if (level() >= Formula::maxCharacterLevel) return;
  WriteInt(ValueType::Exp, WrapAdd(exp(), value));
  // The road goes on with the number as stored (a sum below 0 is kept as 0).
  int32_t total = exp();

  ProfileNotices::ExpBarWidgets hud = ProfileNotices::CityExpBar();
  platform::Image* bar = hud.bar;
  platform::Label* text = hud.text;
  platform::Tweens::Kill(kHeadlessExpTween);
  int32_t next = Formula::getCharacterNextLevelExp();
  if (!bar || !text) {
    // Without the HUD nothing is drawn, but the level still rises only when
    // the bar would be full, as it does on screen.
    if (total >= next) {
      platform::Tweens::DelayedCall(kExpBarSeconds, [] {
        AddLevel(1);
        WriteInt(ValueType::Exp, 0);
      }).SetId(std::string(kHeadlessExpTween));
    }
    return;
  }
  platform::Tweens::KillTarget(*text);
  platform::Tweens::KillTarget(*bar);

  bool levelUp = total >= next;
  float to = levelUp ? 1.0f : static_cast<float>(total) / static_cast<float>(next);
  float from = bar->fillAmount();
  platform::Ref<platform::Image> barRef(bar);
  platform::Ref<platform::Label> textRef(text);
  platform::Tweens::Value(from, to, kExpBarSeconds, [barRef](float v) {
    if (auto* b = barRef.get()) b->SetFillAmount(v);
  }).BindTo(*bar);
  auto textTween = platform::Tweens::Value(from, to, kExpBarSeconds, [textRef](float v) {
    displayExp = platform::Math::FloorToInt(v * 100.0f);
    if (auto* t = textRef.get()) t->SetText(platform::TextFormat::Format("{0} %", {displayExp}));
  });
  textTween.BindTo(*text);
  if (!levelUp) return;
  textTween.OnComplete([] {
    AddLevel(1);
    WriteInt(ValueType::Exp, 0);
    ProfileNotices::ExpBarWidgets hudNow = ProfileNotices::CityExpBar();
    if (auto* t = hudNow.text) t->SetText("0 %");
    if (auto* l = hudNow.level) l->SetText(std::to_string(level()));
    if (auto* b = hudNow.bar) b->SetFillAmount(0);
  });
}

void GameData::AddLevel(int32_t value) {
  int32_t lv = WrapAdd(level(), value);
  if (lv > Formula::maxCharacterLevel) return;
  WriteInt(ValueType::Level, lv);
  ProfileNotices::levelReached.Raise(lv);
  if (localTutorialIndex() < 15) return;
  NoticeUnlocks(GameDatabase::carMap, lv, [](const CarDatabase& r) { return r.getUnlockLevel(); },
                ProfileNotices::Unlock::Car);
  NoticeUnlocks(GameDatabase::buddyMap, lv, [](const BuddyDatabase& r) { return r.getUnlockLevel(); },
                ProfileNotices::Unlock::Buddy);
  NoticeUnlocks(GameDatabase::talentMap, lv, [](const TalentDatabase& r) { return r.getUnlockedLevel(); },
                ProfileNotices::Unlock::Talent);
}

int32_t GameData::TotalCaptureTeamDp() {
  int32_t dp = Formula::getCaptureBossDP(captureBossLevel());
  for (const auto& [key, slot] : *localCaptureDefenderTeamMap) {
    int32_t id = slot->getAssignId();
    if (id == -1) continue;
    int32_t lv = At(*localCaptureDefenderMap, id, "localCaptureDefenderMap")->getLevel();
    dp += lv * GameDatabase::GetCaptureDefender(id)->getBaseDp();
  }
  return dp;
}

}  // namespace game
