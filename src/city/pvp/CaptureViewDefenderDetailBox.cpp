/*
 * Shows one defender from the profile next to its table row and handles the button that unlocks it
 * or raises its level. Refresh has to succeed first, as it sets the userData and defenderDatabase
 * that LevelUpAndUnlockButton works on. NextItemIndex decides in both places which defenders may
 * be acted on. After a purchase the redraw goes through the roster panel, which calls back into
 * Refresh here, so list, money labels and detail box change together.
 */
#include "city/pvp/CaptureViewDefenderDetailBox.h"

#include "app/AnalyticsManager.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/PvpSprites.h"
#include "city/screens/PopupMessageHandler.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "tables/CaptureDefenderDatabase.h"
#include "tables/GameDatabase.h"

namespace game {

void CaptureViewDefenderDetailBox::Burst() {
  if (VisualEffectManager* fx = VisualEffectManager::instance.get(); fx && unlockButton)
    fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, unlockButton->transform().position());
}
namespace {

using platform::TextFormat;

// The roster panel this box belongs to (the map's, when not under one).
CaptureViewDefenderHandler* Roster(const platform::Component& box) {
  // Climbs from the box's parent, so a roster panel above the box is preferred to the one held by
  // the map.
  for (platform::Transform* t = box.object().transform().parent(); t; t = t->parent())
    if (auto* roster = t->object().Get<CaptureViewDefenderHandler>()) return roster;
  CaptureViewHandler* map = CaptureViewHandler::instance.get();
  return map ? map->defenderHandler.get() : nullptr;
}

void SetBar(platform::UiRect* bar, float width, float height) {
  if (bar) bar->SetSizeDelta({width, height});
}

}  // namespace

// Stops at the first locked defender, so it relies on the map running in id order from 0. With 0,
// 1 and 2 unlocked it returns 4: ids below 4 can be used, 3 being the next to unlock, while 4 and
// up must wait.
int32_t CaptureViewDefenderDetailBox::NextItemIndex() {
  int32_t unlocked = 0;
  for (const auto& [id, item] : *GameData::localCaptureDefenderMap) {
    if (!item->getHasUnlocked()) break;
    ++unlocked;
  }
  return unlocked + 1;
}

void CaptureViewDefenderDetailBox::Refresh(int32_t in_index) {
  auto item = GameData::localCaptureDefenderMap->find(in_index);
  auto row = GameDatabase::captureDefenderMap.find(in_index);
  if (item == GameData::localCaptureDefenderMap->end() || row == GameDatabase::captureDefenderMap.end()) {
    platform::Log::Errorf("CaptureViewDefenderDetailBox: no defender {}", in_index);
    return;
  }
  // Both are replaced only after both lookups succeed, so an unknown index leaves the previous
  // defender shown and usable.
  userData = item->second;
  defenderDatabase = row->second;
  // The model is rebuilt only for a different defender; a level-up redraws the texts and bars
  // around the same model.
  if (modelIndex != in_index) {
    if (defenderModel) platform::Destroy(*defenderModel);
    defenderModel = PvpPanelParts::DefenderModel(in_index, defenderGroup.get(), kModelLayer);
    modelIndex = in_index;
  }
  const int32_t level = userData->getLevel();
  const int32_t baseDp = defenderDatabase->getBaseDp();
  // Each level above the first adds the base again. A base of 100 at level 3 shows "100 + 200", at
  // level 1 just "100".
  const int32_t extra = baseDp * (level - 1);
  if (nameText) nameText->SetText(GameText::LangMap(defenderDatabase->getName()));
  if (levelText)
    levelText->SetText(TextFormat::ToText(level) + " / " + TextFormat::ToText(Formula::maxCaptureDefenderLevel));
  if (dpText) dpText->SetText(TextFormat::ToText(baseDp) + (level >= 2 ? " + " + TextFormat::ToText(extra) : ""));
  // Both tweens are stopped before the widths go to 0, or the extra bar of the defender shown
  // before could keep growing over the new one.
  for (platform::UiRect* bar : {baseDpBar.get(), extraDpBar.get()}) {
    if (!bar) continue;
    platform::Tweens::KillTarget(bar->object());
    SetBar(bar, 0, 20);
  }
  if (baseDpBar) {
    // The callbacks hold references to the bars instead of this box, and SetBar ignores a bar that
    // has gone by the time they run.
    const platform::Ref<platform::UiRect> base = baseDpBar;
    const platform::Ref<platform::UiRect> extraBar = extraDpBar;
    // A base of 193 fills 100 units. The extra bar below reaches 120 at 3667, which is 193 * 19,
    // the extra of that same base at level 20.
    platform::Tweens::Value(0.0f, float(double(baseDp) / 193.0 * 100.0), 0.3f, [base](float v) { SetBar(base.get(), v, 15); })
        .OnComplete([extraBar, level, extra] {
          // The extra bar starts when the base bar is done, and stays at width 0 for level 1.
          if (level < 2 || !extraBar) return;
          platform::Tweens::Value(0.0f, float(double(extra) / 3667.0 * 120.0), 0.3f,
                                  [extraBar](float v) { SetBar(extraBar.get(), v, 15); })
              .BindTo(extraBar->object());
        })
        .BindTo(baseDpBar->object());
  }
  const int32_t next = NextItemIndex();
  const bool unlocked = userData->getHasUnlocked();
  // Covers the unlocked defenders and the first locked one, which is the one that can be unlocked
  // now.
  if (in_index < next) {
    if (lockedGroup) lockedGroup->SetActive(false);
    if (functionText) functionText->SetText(GameText::LangMap(unlocked ? 1052 : 1093));
    // At level 20 there is nothing left to buy, so the button goes and the cost is not filled in.
    if (level > 19) {
      if (unlockButton) unlockButton->SetActive(false);
      return;
    }
    if (unlockButton) unlockButton->SetActive(true);
    if (unlocked) {
      if (costIcon) costIcon->SetSprite(PvpSprites::MainMenu("Coin"));
      if (costText) costText->SetText(UnitValue(defenderDatabase->getLevelUpCost()).value());
    } else {
      if (costIcon) costIcon->SetSprite(PvpSprites::MainMenu(defenderDatabase->getUnlockType() == 1 ? "Diamond" : "Coin"));
      if (costText) costText->SetText(TextFormat::ToText(defenderDatabase->getUnlockValue()));
    }
  } else {
    if (unlockButton) unlockButton->SetActive(false);
    if (lockedGroup) lockedGroup->SetActive(true);
    // Names the defender one place earlier in the table, as the unlocking goes in that order.
    auto before = GameDatabase::captureDefenderMap.find(in_index - 1);
    if (lockedText && before != GameDatabase::captureDefenderMap.end())
      lockedText->SetText(GameText::LangMap(2052) + "\n" + GameText::LangMap(before->second->getName()));
  }
}

void CaptureViewDefenderDetailBox::LevelUpAndUnlockButton() {
  // The two pointers are null until a Refresh has succeeded, and the level cap is checked again
  // here, apart from the hiding of the button.
  if (!userData || !defenderDatabase || userData->getLevel() >= Formula::maxCaptureDefenderLevel) return;
  // Out of order (past the first locked one): the button is hidden; a stale press does nothing.
  if (userData->getId() >= NextItemIndex()) return;
  PopupMessageHandler* popup = PopupMessageHandler::instance.get();
  CaptureViewDefenderHandler* roster = Roster(*this);
  // Redraws the whole roster, because the row's level and lock and the money labels change along
  // with this box.
  auto refresh = [roster] {
    if (roster) roster->Refresh();
  };
  // Lowers the displayed amount together with the balance, since the labels are drawn from
  // displayCoin and would otherwise keep the old sum.
  auto payCoins = [](int64_t price) {
    GameData::displayCoin -= price;
    GameData::AddCoin(-price);
  };
  if (userData->getHasUnlocked()) {
    // The price is read from the table row and does not depend on the level reached.
    const int64_t price = defenderDatabase->getLevelUpCost();
    if (!GameData::HasEnoughCoin(price)) {
      if (popup) popup->PopupNotEnoughCoin();
      return;
    }
    payCoins(price);
    userData->setLevel(userData->getLevel() + 1);
    refresh();
    Burst();
    SoundHandler::UISmallLevelUpButton();
    return;
  }
  switch (defenderDatabase->getUnlockType()) {
    case 1: {
      const int32_t price = defenderDatabase->getUnlockValue();
      if (!GameData::HasEnoughDiamond(price)) {
        if (popup) popup->PopupNotEnoughDiamond();
        return;
      }
      GameData::displayDiamond -= price;
      GameData::AddDiamond(-price);
      userData->setHasUnlocked(true);
      refresh();
      Burst();
      SoundHandler::SmallSuccessSound();
      AnalyticsManager::UserUseDiamondDataEvent(UserUseDiamondDataEventType::Capture_UnlockDefender);
      return;
    }
    // Type -1 is free: no balance check, no payment, and no particles or sound.
    case -1:
      userData->setHasUnlocked(true);
      refresh();
      return;
    case 0: {
      const int64_t price = defenderDatabase->getUnlockValue();
      if (!GameData::HasEnoughCoin(price)) {
        if (popup) popup->PopupNotEnoughCoin();
        return;
      }
      payCoins(price);
      userData->setHasUnlocked(true);
      refresh();
      Burst();
      SoundHandler::SmallSuccessSound();
      return;
    }
    // A type not listed above unlocks nothing and costs nothing.
    default: return;
  }
}

}  // namespace game
