/*
 * Shows one tower floor's room, raises its level and assigns or removes its buddy. StartButton
 * stores selectedFloor, and the other actions look the record up again through it, so they change
 * the shared record in GameData::localTowerMap directly. SelectBuddyButton fills the picker's
 * boxes; a tapped box writes the buddy id into the floor record, closes the picker and updates the
 * tower's texts and the battle's bonus. Each change to the record is followed by Refresh, which
 * rebuilds the panel from it.
 */
#include "city/buildings/tower/TowerViewBuildingInfoHandler.h"
#include "rules/Formula.h"

#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "platform/core/Transform.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "profile/UserUnlockItem.h"
#include "tables/GameDatabase.h"
#include "fx/VisualEffectManager.h"
#include "city/world/BattleManager.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

namespace {

// Uses find, so asking for a floor that has no record yields null and adds no empty entry to the
// map.
std::shared_ptr<UserUnlockItem> Floor(int32_t floor) {
  auto it = GameData::localTowerMap->find(floor);
  return it == GameData::localTowerMap->end() ? nullptr : it->second;
}

const TowerBuildingDatabase* Row(const UserUnlockItem& d) {
  auto it = GameDatabase::towerBuildingMap.find(d.getItemId());
  return it == GameDatabase::towerBuildingMap.end() ? nullptr : it->second.get();
}

// Switches the box together with its direct parent, because a box under an inactive parent would
// stay invisible even when active itself.
void ShowWithParent(platform::SceneObject& box, bool on) {
  box.SetActive(on);
  if (platform::Transform* parent = box.transform().parent()) parent->object().SetActive(on);
}

}  // namespace

// Scans all floor records, since the assignment is stored on the floor and not on the buddy. Every
// map entry must hold a record, as none is checked for null.
bool TowerViewBuildingInfoHandler::HasUsedBuddyMap(int32_t id) {
  for (auto& [key, d] : *GameData::localTowerMap)
    if (d->getAssignId() == id) return true;
  return false;
}

void TowerViewBuildingInfoHandler::StartButton(int32_t floor) {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  // The check comes before the sound and the new selectedFloor, so a blocked tap leaves the panel
  // as it was. Without a tower instance the panel opens unguarded.
  if (tower && tower->TapBlocked()) return;
  SoundHandler::SelectButtonSound();
  selectedFloor = floor;
  Refresh();
  object().SetActive(true);
  BuildingUi::Show(group, true);
  BuildingUi::Punch(group.get(), 0.2f, 1.0f);
}

void TowerViewBuildingInfoHandler::Refresh() {
  auto d = Floor(selectedFloor);
  const TowerBuildingDatabase* row = d ? Row(*d) : nullptr;
  // A floor without a record or table row leaves the earlier texts in place.
  if (!row) return;
  // Building type 2 is the shop: its amounts are shown as coins with a dollar sign, while other
  // rooms show percentages.
  bool shop = row->getBuildingType() == 2;
  // Floor keys are shown two higher, so key 0 reads "2/F" and key 3 reads "5/F".
  BuildingUi::SetText(floorText, std::to_string(selectedFloor + 2) + "/F");
  if (roomIcon) roomIcon->SetSprite(InterfaceManager::getTowerIcon(row->getId()));
  BuildingUi::SetText(roomName, BuildingUi::Text(row->getName()));
  BuildingUi::SetText(roomLevel,
                      "Lv." + std::to_string(d->getLevel()) + " / " + std::to_string(row->getMaxLevel()));
  BuildingUi::SetText(costText, std::to_string(Formula::getTowerLevelUpBySpecialPoint(d->getLevel())));
  if (bonusIcon)
    bonusIcon->SetSprite(shop ? InterfaceManager::getCoinSprite()
                              : InterfaceManager::getTowerBonusIcon(static_cast<TowerBounsType>(row->getId())));
  // The gain of one more level, appended to the level-up text below; the total for the current
  // level is worked out separately.
  std::string step = shop ? " $ " + std::to_string(row->getAddValue()) : " + " + std::to_string(row->getAddValue()) + "%";
  // A negative assign id means no buddy. Id 0 counts as an assigned one, so the test must not
  // become a test for zero.
  if (d->getAssignId() < 0) {
    BuildingUi::SetText(buddyBonusText, "");
    BuildingUi::Show(buddyIcon, false);
    BuildingUi::Show(removeBuddyButton, false);
    BuildingUi::Show(buddyIconGroup, false);
  } else {
    BuildingUi::SetText(buddyBonusText, BuildingUi::Text(2014) +
                                            (shop ? " + $" + std::to_string(row->getBuddyAddValue())
                                                  : " + " + std::to_string(row->getBuddyAddValue()) + " %"));
    BuildingUi::Show(buddyIcon, true);
    if (auto* icon = buddyIcon ? buddyIcon->Get<platform::Image>() : nullptr)
      icon->SetSprite(InterfaceManager::getBuddyIconSprite(d->getAssignId()));
    BuildingUi::Show(removeBuddyButton, true);
    BuildingUi::Show(buddyIconGroup, true);
  }
  bool atMax = d->getLevel() >= row->getMaxLevel();
  BuildingUi::Show(levelUpButton, !atMax);
  BuildingUi::Show(maxLevelGroup, atMax);
  // The bonus grows linearly with the level: an add value of 5 at level 3 shows "15 %", or "$ 15"
  // for a shop. The buddy's share is not included.
  int32_t value = row->getAddValue() * d->getLevel();
  BuildingUi::SetText(bonusText, shop ? "$ " + std::to_string(value) : std::to_string(value) + " %");
  BuildingUi::SetText(levelupText, BuildingUi::Text(1052) + step);
  BuildingUi::SetText(desciptionText, BuildingUi::Text(row->getDescription()));
}

void TowerViewBuildingInfoHandler::LevelUpButton() {
  auto d = Floor(selectedFloor);
  const TowerBuildingDatabase* row = d ? Row(*d) : nullptr;
  if (!row) return;
  // The price belongs to the level before the raise, so it must be read before setLevel. At the
  // maximum level the method returns without a message, even if points are short.
  int32_t price = Formula::getTowerLevelUpBySpecialPoint(d->getLevel());
  if (d->getLevel() >= row->getMaxLevel()) return;
  if (!GameData::HasEnoughSpecialPoint(price)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughSpecialPoint();
    return;
  }
  SoundHandler::SmallSuccessSound();
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, levelUpButton ? levelUpButton->transform().position() : platform::Vec3{});
  GameData::AddSpecialPoint(-price);
  // The displayed balance is kept apart from the stored one, so both are lowered by the same
  // price.
  GameData::displaySpecialPoint -= price;
  d->setLevel(d->getLevel() + 1);
  // Runs after setLevel so that the panel shows the new level, the next price and, at the cap, the
  // maximum group in place of the button.
  Refresh();
  if (TowerViewHandler* tower = TowerViewHandler::instance.get()) tower->Refresh();
  if (BattleManager* battle = BattleManager::Required()) battle->RefreshTowerBonus();
}

void TowerViewBuildingInfoHandler::SelectBuddyButton() {
  SoundHandler::CloseButtonSound();
  BuildingUi::Show(selectBuddyUI, true);
  BuildingUi::Punch(selectBuddyGroup.get(), 0.2f, 1.0f);
  // Hides every box first, because fewer buddies may be free than at the last opening and leftover
  // boxes would still offer their old buddy.
  for (auto& b : boxes)
    if (b) ShowWithParent(b->object(), false);
  size_t n = 0;
  for (auto& [id, buddy] : *GameData::localBuddyMap) {
    // Only unlocked buddies that no floor uses are offered, which keeps a buddy on one floor at a
    // time. The selected floor's own buddy is left out too.
    if (!buddy->getHasUnlocked() || HasUsedBuddyMap(id)) continue;
    auto row = GameDatabase::buddyMap.find(id);
    // Buddies beyond the number of boxes are not listed.
    if (row == GameDatabase::buddyMap.end() || n >= boxes.size()) continue;
    TowerViewSelectBuddyBoxData* box = boxes[n++].get();
    if (!box) continue;
    ShowWithParent(box->object(), true);
    // SelectButton on the box reads this row to know which buddy was chosen; a box without it
    // ignores taps.
    box->data = row->second;
    BuildingUi::SetText(box->level, "Lv." + std::to_string(buddy->getLevel()));
    if (box->teammateIcon) box->teammateIcon->SetSprite(InterfaceManager::getBuddyIconSprite(id));
    if (box->starIcon) box->starIcon->SetSprite(InterfaceManager::getStarsIcon(row->second->getQuality()));
  }
}

void TowerViewBuildingInfoHandler::RemoveButton() {
  SoundHandler::SelectButtonSound();
  // Minus one is the unassigned mark that Refresh tests for, and it makes the buddy available in
  // the picker again.
  if (auto d = Floor(selectedFloor)) d->setAssignId(-1);
  if (TowerViewHandler* tower = TowerViewHandler::instance.get()) tower->RemoveBuddyModel(selectedFloor);
  Refresh();
}

void TowerViewBuildingInfoHandler::BonusDiscriptionButton() {
  auto d = Floor(selectedFloor);
  // The item id is cast to a bonus type below, so rooms without a bonus slot leave here.
  if (!d || TowerViewHandler::BonusSlot(d->getItemId()) < 0) return;
  if (PopupMessageHandler* popup = PopupMessageHandler::Required())
    popup->PopupMiniMessage(InterfaceManager::getTowerBonusRewardText(static_cast<TowerBounsType>(d->getItemId())));
}

void TowerViewBuildingInfoHandler::CloseSelectBuddyButton() {
  SoundHandler::CloseButtonSound();
  BuildingUi::Show(selectBuddyUI, false);
  Refresh();
}

void TowerViewBuildingInfoHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  // Hides the picker as well, so the next opening starts on the room panel.
  BuildingUi::Show(selectBuddyUI, false);
  BuildingUi::Show(group, false);
  object().SetActive(false);
}

void TowerViewSelectBuddyBoxData::SelectButton() {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  if (!data || !tower || !tower->buildingInfoHandler) return;
  TowerViewBuildingInfoHandler& info = *tower->buildingInfoHandler;
  auto d = Floor(info.selectedFloor);
  if (!d) return;
  SoundHandler::SmallSuccessSound();
  // Must come before CloseSelectBuddyButton, whose Refresh reads the assign id to show the new
  // buddy.
  d->setAssignId(data->getId());
  tower->SetBuddyModel(d->getId(), data->getId());
  info.CloseSelectBuddyButton();
  tower->RefreshBonusText();
  int32_t slot = TowerViewHandler::BonusSlot(d->getItemId());
  // Only rooms with a bonus slot have a text to animate; the battle's bonus is refreshed for the
  // others too.
  if (slot >= 0) tower->PanchBonusText(slot);
  if (BattleManager* battle = BattleManager::Required()) battle->RefreshTowerBonus();
}

}  // namespace game
