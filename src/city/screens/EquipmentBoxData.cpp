/*
 * Handles the presses on one cell of the equipment list and decides which of its buttons show.
 * Each action changes the profile or the item first, then has MenuManager refresh the list and the
 * player or battle recompute what depends on it. The current menu tab selects the meaning of a
 * press: tabs 0 to 2 hold equipment, and ViewButton treats other tabs as consumables. Both
 * level-up buttons share AfterLevelUp and differ only in the payment.
 */
#include "city/screens/EquipmentBoxData.h"

#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "rules/Formula.h"

namespace game {
namespace {

// How long one potion lasts: five minutes.
constexpr int32_t kPotionSeconds = 300;

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// Falls back to tab 0 when there is no menu.
int32_t Tab() { return MenuManager::instance ? MenuManager::instance->currentView : 0; }

HumanController* Player() {
  BattleManager* battle = BattleManager::instance.get();
  return battle ? battle->player.get() : nullptr;
}

}  // namespace

// New items offer only the view button. For the rest, an unequipped item shows equip, an equipped
// one shows level up, and an equipped one at its quality's cap shows the max group.
void EquipmentBoxData::HasEquip(bool equipped) {
  // Items-tab cells count as new.
  const bool isNew = !data || data->getIsNewItem() || Tab() == 3;
  if (isNew) {
    Show(levelUpButton, false);
    Show(equipButton, false);
    Show(viewButton2, true);
    Show(maxGroup, false);
    return;
  }
  const bool capped = data->getLevel() >= Formula::getEquipmentMaxLevel(data->getQuality());
  Show(levelUpButton, !capped && equipped);
  Show(equipButton, !equipped);
  Show(viewButton2, false);
  Show(maxGroup, capped && equipped);
}

// Callers must have checked that data is set and that the level is below the cap; neither is
// tested here.
void EquipmentBoxData::AfterLevelUp() {
  data->setLevel(data->getLevel() + 1);
  if (MenuManager::instance) MenuManager::instance->RefreshScrollRect();
  // The player's abilities are recomputed after the level is raised, so they take in the new
  // level.
  if (HumanController* player = Player()) player->RefreshPlayerAbility();
  if (MenuManager::instance) MenuManager::instance->CheckEnoughToLevelUpEquipment();
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, levelUpButton ? levelUpButton->transform().position() : platform::Vec3{});
  FlashLight();
}

void EquipmentBoxData::LevelUpButton() {
  if (!data) return;
  SoundHandler::UISmallLevelUpButton();
  // The handler keeps the cap itself, not only the hidden button.
  if (data->getLevel() >= Formula::getEquipmentMaxLevel(data->getQuality())) return;
  // The price is that of the current level and is taken before AfterLevelUp raises it: going from
  // 4 to 5 costs the figure for 4.
  const int64_t c = Formula::getUpEquipmentLevelCoinCount(data->getLevel());
  if (!GameData::HasEnoughCoin(c)) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughCoin();
    return;
  }
  if (PressScaleEffect* press = uiClickEffect()) press->PressEffect();
  // The displayed coins drop together with the real balance, so the counter does not stay at the
  // old sum.
  GameData::displayCoin -= c;
  GameData::AddCoin(-c);
  AfterLevelUp();
}

void EquipmentBoxData::FreeLevelUpButton() {
  if (!data) return;
  SoundHandler::UISmallLevelUpButton();
  // The free path skips the price but still keeps the level cap.
  if (data->getLevel() >= Formula::getEquipmentMaxLevel(data->getQuality())) return;
  if (PressScaleEffect* press = uiClickEffect()) press->PressEffect();
  AfterLevelUp();
}

void EquipmentBoxData::EquipButton() {
  if (!data) return;
  SoundHandler::EquipSound();
  const int32_t tab = Tab();
  // The tab number is the slot under which the equipped id is saved, one per tab.
  GameData::setLocalEquipmentId(tab, data->getId());
  if (MenuManager::instance) MenuManager::instance->RefreshScrollRect();
  if (HumanController* player = Player()) {
    if (HumanBodyNode* body = player->bodyNode()) body->RefreshEquipment(data->getType());
    // Only type 0 also needs the weapon in use changed; the bonus and ability updates run for
    // every type.
    if (data->getType() == 0) player->ChangePlayerWeapon();
    player->RefreshEquipmentBonus();
    player->RefreshPlayerAbility();
  }
  if (InterfaceManager::instance && InterfaceManager::instance->playerInfo)
    InterfaceManager::instance->playerInfo->RefreshHpValue();
  FlashLight();
}

void EquipmentBoxData::ViewButton() {
  if (!data) return;
  const int32_t tab = Tab();
  if (tab >= 0 && tab <= 2) {
    if (!viewButtonPressable) return;
    SoundHandler::SelectButtonSound();
    // The id is read before the list refresh below, so the detail box opens for the pressed item
    // even if the refresh refills this cell.
    const int32_t id = data->getId();
    // Viewing an item clears its new mark, after which HasEquip can offer its equip or level-up
    // button.
    if (data->getIsNewItem()) {
      data->setIsNewItem(false);
      if (MenuManager::instance) MenuManager::instance->RefreshScrollRect();
    }
    if (MenuManager::instance && MenuManager::instance->detailBox)
      MenuManager::instance->detailBox->StartDetail(tab, id);
    return;
  }
  const int32_t k = data->getId();
  auto timer = GameData::localBonusPotionTimeMap->find(k);
  // A potion is drunk only if its kind has a timer, that timer has run out and one is in stock.
  // With 120 s left a press does nothing, so time is not stacked and no potion is lost.
  if (k == 0 || timer == GameData::localBonusPotionTimeMap->end() || timer->second->getIntValue() > 0 ||
      GameData::getConsumeItemValue(k) <= 0)
    return;
  SoundHandler::DrinkPotionSound();
  GameData::AddConsumeItemValue(k, -1);
  timer->second->setIntValue(kPotionSeconds);
  // The bonus is refreshed after the timer is set, so the battle sees the potion as running.
  if (BattleManager::instance) BattleManager::instance->RefreshPotionBonus();
  if (MenuManager::instance) MenuManager::instance->RefreshScrollRect();
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, viewButton2 ? viewButton2->transform().position() : platform::Vec3{});
}

void EquipmentBoxData::FlashLight() {
  if (!itemIconEffect) return;
  platform::Image* flash = itemIconEffect.get();
  // A flash still running is dropped, so quick presses restart it at full white instead of having
  // two tweens set the same colour.
  platform::Tweens::KillTarget(flash->object());
  platform::Tweens::Value(1.0f, 0.0f, 0.5f, [flash](float a) { flash->SetColor({1, 1, 1, a}); })
      .SetEase(platform::Ease::Linear)
      .BindTo(flash->object());
}

}  // namespace game
