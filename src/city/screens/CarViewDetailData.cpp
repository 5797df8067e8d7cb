/*
 * Draws the car panel in two passes: first the facts shown for any car, then the group that fits
 * its state, which is in use, owned, locked or for sale. It reports the index to CarViewHandler
 * before reading the table and takes the new badge from that handler's snapshot, because drawing a
 * car clears its stored mark.
 */
#include "city/screens/CarViewDetailData.h"

#include "city/screens/CarViewHandler.h"
#include "city/screens/CatalogueScreen.h"
#include "city/screens/InterfaceManager.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(const platform::Ref<platform::Label>& l, const std::string& text) {
  if (l) l->SetText(text);
}

std::string Num(int64_t v) { return platform::TextFormat::ToText(v); }

}  // namespace

void CarViewDetailData::SetDetailInfo(int32_t index) {
  // Without a handler the panel is still drawn, but with no new badge.
  CarViewHandler* screen = CarViewHandler::instance.get();
  if (screen) screen->setCurrentIndex(index);
  auto row = GameDatabase::carMap.find(index);
  if (row == GameDatabase::carMap.end() || !row->second) return;
  const CarDatabase& c = *row->second;
  SetText(carName, GameText::LangMap(c.getName()));
  const auto bonus = static_cast<CarBounsType>(c.getRewardType());
  SetText(carBonus, InterfaceManager::getCarBonusRewardText(bonus));
  SetText(carBonusValue, "+ " + Num(c.getRewardValue()) + " %");
  if (carBonusIcon) carBonusIcon->SetSprite(InterfaceManager::getCarBonusIcon(bonus));
  if (starIcon) starIcon->SetSprite(InterfaceManager::getStarsIcon(c.getQuality()));
  SetText(seatText, c.getSeatSize() >= 1 ? GameText::LangMap(1008) + ": " : std::string());
  SetText(speedText, GameText::LangMap(1032) + ": " + Num(c.getSpeed()));
  // Speed 21 fills the bar to 0.5, as kFullSpeed is 42. The callback holds a Ref and tests it, so
  // a step that comes after the image is gone does nothing.
  if (platform::Image* bar = speedBar.get()) {
    platform::Tweens::KillTarget(bar->object());
    platform::Ref<platform::Image> ref(*bar);
    platform::Tweens::Value(0.0f, static_cast<float>(c.getSpeed()) / kFullSpeed, 0.3f,
                            [ref](float v) {
                              if (ref) ref->SetFillAmount(v);
                            })
        .SetEase(platform::Ease::Linear)
        .BindTo(bar->object());
  }
  for (size_t i = 0; i < buddyIcon.size(); ++i) {
    platform::Image* seat = buddyIcon[i].get();
    if (!seat) continue;
    // Ends the earlier tween for hidden seats too; a fixed starting scale then keeps a cut-off
    // tween from leaving its size behind.
    platform::Tweens::KillTarget(seat->object());
    // With a seat size of 2 and four icons, icons 0 and 1 show and the other two are hidden.
    if (static_cast<int32_t>(i) < c.getSeatSize()) {
      seat->object().SetActive(true);
      seat->transform().SetLocalScale({0.95f, 0.95f, 0.95f});
      platform::Tweens::Scale(seat->transform(), {1, 1, 1}, 0.6f)
          .SetEase(platform::Ease::Punch)
          .BindTo(seat->object());
    } else {
      seat->object().SetActive(false);
    }
  }
  // Everything is switched off first, so each branch below need only switch on its own parts and
  // nothing stays from the previous car.
  Show(purchaseButton, false);
  Show(lockGroup, false);
  Show(useButton, false);
  Show(selectedGroup, false);
  Show(newGroup, screen && CatalogueScreen::Flag(screen->tempIsNewList, c.getId()));
  auto owned = GameData::localCarMap->find(c.getId());
  // A car without a row in the player's map counts as not owned and is still drawn as locked or
  // for sale.
  UserUnlockItem* u = owned == GameData::localCarMap->end() ? nullptr : owned->second.get();
  if (u && u->getHasUnlocked()) {
    Show(GameData::localCurrentCar() == index ? selectedGroup : useButton, true);
  } else if (GameData::level() < c.getUnlockLevel()) {
    SetText(carName, "???");
    Show(lockGroup, true);
    SetText(unlockLevelText, "Lv." + Num(c.getUnlockLevel()));
    Show(newGroup, false);
    // The name and badge set earlier are overridden for a locked car, and its new mark survives
    // for a later visit.
    return;
  } else {
    Show(purchaseButton, true);
    if (costIcon) costIcon->SetSprite(InterfaceManager::getCostTypeSprite(static_cast<CostType>(c.getCostType())));
    SetText(costValueText, UnitValue(static_cast<int64_t>(c.getCostValue())).value());
  }
  if (u) u->setIsNew(false);
}

}  // namespace game
