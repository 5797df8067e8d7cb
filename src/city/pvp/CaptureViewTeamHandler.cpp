/*
 * Runs the defender team panel: it shows the boss's level and DP, stands a model in each filled
 * slot and spends coins or diamonds on the boss. Opening the panel, a successful purchase and the
 * selector's confirm all end in Refresh, which redraws from GameData, so data must be changed
 * before it is called. Purchases follow one order: check the limit, check the balance, pay, raise
 * the value, redraw.
 */
#include "city/pvp/CaptureViewTeamHandler.h"

#include <cmath>

#include "app/AnalyticsManager.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/screens/PopupMessageHandler.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "tables/CaptureDefenderDatabase.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

using platform::TextFormat;

// Each boss button hides once its own value reaches this number, and no raise of the maximum
// starts from it.
constexpr int32_t kMaxBoss = 999;

// Counts a DP label up from zero in 0.3 seconds. The tween already running on the label is
// cancelled first, or two of them would write the same text in turn. Values are rounded up, so
// 124.2 shows as "DP: 125".
void CountUp(platform::Label* text, int32_t to) {
  if (!text) return;
  platform::Tweens::KillTarget(text->object());
  // The callback runs on later frames, so it holds a Ref it can test instead of the raw pointer.
  const platform::Ref<platform::Label> label(text);
  platform::Tweens::Value(0.0f, float(to), 0.3f,
                          [label](float v) {
                            if (label) label->SetText("DP: " + TextFormat::ToText(int32_t(std::ceil(v))));
                          })
      .BindTo(text->object());
}

void RefreshCapturePanel() {
  if (CaptureViewHandler* map = CaptureViewHandler::instance.get()) map->RefreshCoinAndDiamond();
}

}  // namespace

void CaptureViewTeamBoxData::SelectButton() {
  // The nearest team panel above the box wins; the capture map's panel below is the fallback for a
  // box that has none among its parents.
  for (platform::Transform* t = object().transform().parent(); t; t = t->parent())
    if (auto* team = t->object().Get<CaptureViewTeamHandler>()) {
      if (team->selectHandler) team->selectHandler->OpenButton();
      return;
    }
  if (CaptureViewHandler* map = CaptureViewHandler::instance.get(); map && map->teamHandler && map->teamHandler->selectHandler)
    map->teamHandler->selectHandler->OpenButton();
}

int32_t CaptureViewTeamHandler::DefendersDp() {
  int32_t sum = 0;
  for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) {
    // A slot adds level times base DP: level 3 with base 40 and level 2 with base 25 give 120 + 50
    // = 170.
    const int32_t id = item->getAssignId();
    auto d = GameData::localCaptureDefenderMap->find(id);
    auto row = GameDatabase::captureDefenderMap.find(id);
    // An empty slot, or an id absent from the profile's defenders or from the table, adds nothing.
    if (id < 0 || d == GameData::localCaptureDefenderMap->end() || row == GameDatabase::captureDefenderMap.end()) continue;
    sum += d->second->getLevel() * row->second->getBaseDp();
  }
  return sum;
}

void CaptureViewTeamHandler::OpenButton() {
  SoundHandler::SelectButtonSound();
  // Closing the selector also drops a choice that was not confirmed, so the panel opens on the
  // saved team.
  if (selectHandler) selectHandler->CloseButton();
  Refresh();
  object().SetActive(true);
  if (group) {
    group->SetActive(true);
    PvpPanelParts::Punch(*group, 0.15f, 1.0f);
  }
}

void CaptureViewTeamHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  if (selectHandler) selectHandler->CloseButton();
  // Ends an opening punch that is still running; the scale it leaves is reset by the next Punch.
  if (group) platform::Tweens::KillTarget(*group);
  object().SetActive(false);
}

void CaptureViewTeamHandler::Refresh() {
  const int32_t level = GameData::captureBossLevel();
  const int32_t maxLevel = GameData::captureBossMaxLevel();
  if (upgradeMaxBossButton) upgradeMaxBossButton->SetActive(maxLevel < kMaxBoss);
  if (levelupBossButton) levelupBossButton->SetActive(level < kMaxBoss);
  if (bossBox && bossBox->levelText)
    bossBox->levelText->SetText(TextFormat::ToText(level) + " / " + TextFormat::ToText(maxLevel));
  if (levelUpBossCoinText) levelUpBossCoinText->SetText(UnitValue(Formula::getCaptureBossLevelupByCoin(level)).value());
  const int32_t bossDp = Formula::getCaptureBossDP(level);
  CountUp(bossDpText.get(), bossDp);
  // Boxes are filled in the order of the team map, not by slot number, and a null box still uses
  // up its place. Slots beyond the last box are not drawn.
  size_t i = 0;
  for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) {
    if (i >= boxes.size()) break;
    CaptureViewTeamBoxData* box = boxes[i++].get();
    if (!box) continue;
    const int32_t id = item->getAssignId();
    if (id < 0) {
      if (box->model) {
        // Forgetting the id makes a later return of the same defender count as a change, so its
        // model is built again.
        box->modelId = -1;
        platform::Destroy(*box->model);
        box->model = {};
      }
      continue;
    }
    // A model is replaced only when the defender in this box changed, so repeated refreshes keep
    // the standing one. Changing the order from 5, 7 to 7, 5 rebuilds both.
    if (box->modelId != id) {
      if (box->model) platform::Destroy(*box->model);
      box->model = PvpPanelParts::DefenderModel(id, box->modelGroup.get(), kModelLayer);
      // The id is stored even when no template was found, so the load is not tried again on every
      // refresh.
      box->modelId = id;
    }
  }
  const int32_t defenders = DefendersDp();
  CountUp(defenderDpText.get(), defenders);
  CountUp(totalDpText.get(), bossDp + defenders);
}

void CaptureViewTeamHandler::LevelUpBossButton() {
  PopupMessageHandler* popup = PopupMessageHandler::instance.get();
  if (GameData::captureBossLevel() < GameData::captureBossMaxLevel()) {
    // The price belongs to the present level and is taken before the level rises; the same call
    // afterwards would price the next step.
    const int64_t price = Formula::getCaptureBossLevelupByCoin(GameData::captureBossLevel());
    if (!GameData::HasEnoughCoin(price)) {
      if (popup) popup->PopupNotEnoughCoin();
      return;
    }
    // The displayed balance and the stored one are lowered by the same amount before the capture
    // panel redraws its money.
    GameData::displayCoin -= price;
    GameData::AddCoin(-price);
    RefreshCapturePanel();
    GameData::AddCaptureBossLevel(1);
    Refresh();
    SoundHandler::UISmallLevelUpButton();
  } else if (popup) {
    popup->PopupMiniMessage(GameText::LangMap(5024));
  }
}

void CaptureViewTeamHandler::UpgradeBossMaxLevelButton() {
  // The dialog is answered later, when this panel may be gone, so the callback keeps a Ref and
  // tests it.
  const platform::Ref<CaptureViewTeamHandler> self(this);
  if (auto* popup = PopupMessageHandler::instance.get())
    popup->ActionMessage(
        GameText::LangMap(5025), GameText::LangMap(1043), GameText::LangMap(1044),
        [self] {
          if (self) self->UpgradeBossMaxLevel();
        },
        {PopupMessageHandler::ValueType::Diamond}, {"10"});
}

void CaptureViewTeamHandler::UpgradeBossMaxLevel() {
  // The limit and the balance are checked here and not at the button press, because either may
  // change while the dialog is open.
  if (GameData::captureBossMaxLevel() >= kMaxBoss) return;
  // The price of 10 is written three times here and once as text in the dialog; they have to
  // change together.
  if (!GameData::HasEnoughDiamond(10)) {
    if (auto* popup = PopupMessageHandler::instance.get()) popup->PopupNotEnoughDiamond();
    return;
  }
  GameData::displayDiamond -= 10;
  GameData::AddDiamond(-10);
  RefreshCapturePanel();
  // One purchase raises the maximum by ten levels, for example from 50 to 60; the boss's present
  // level stays as it is.
  GameData::AddCaptureBossMaxLevel(10);
  Refresh();
  SoundHandler::SmallSuccessSound();
  AnalyticsManager::UserUseDiamondDataEvent(UserUseDiamondDataEventType::Capture_UpgradeBoss);
}

}  // namespace game
