/*
 * Lists the room kinds for one slot and builds the chosen one. StartButton stores the floor and
 * slot index, Refresh fills one box for each kind, and a box's PurchaseButton reads the stored
 * slot back through the underground view's createRoomHandler. The purchase checks everything
 * first, then takes the points, fills the slot, starts the animation and closes the list.
 */
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/screens/InterfaceManager.h"
#include "rules/Formula.h"

#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "platform/core/Assets.h"
#include "profile/GameData.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "tables/GameDatabase.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

void UndergroundViewCreateRoomHandler::StartButton(int32_t floor, int32_t index) {
  selectedFloor = floor;
  selectedIndex = index;
  Refresh();
  object().SetActive(true);
  BuildingUi::Show(group, true);
  BuildingUi::Punch(group.get(), 0.2f, 1.0f);
}

void UndergroundViewCreateRoomHandler::Refresh() {
  // All boxes are hidden first, so a box whose kind has no table row stays hidden.
  for (auto& b : boxes)
    if (b) b->object().SetActive(false);
  int32_t n = GameData::localCurrentUndergroundMaxFloor();
  for (auto& [id, row] : GameDatabase::undergroundBuildingMap) {
    // The kind's id is also its index in boxes; kinds outside that range or without a box are
    // skipped.
    if (id < 0 || static_cast<size_t>(id) >= boxes.size() || !boxes[static_cast<size_t>(id)]) continue;
    UndergroundViewCreateRoomBoxData& box = *boxes[static_cast<size_t>(id)];
    box.data = row;
    box.object().SetActive(true);
    if (box.buildingIcon)
      box.buildingIcon->SetSprite(
          InterfaceManager::getUndergroundRoomIcon(std::to_string(id), 1));
    BuildingUi::SetText(box.nameText, BuildingUi::Text(row->getName()));
    BuildingUi::SetText(box.descriptionText, BuildingUi::Text(row->getDescription()));
    int32_t c = GameData::getUndergroundBonusTypeTotalCount(id);
    // The price follows from how many rooms of this kind stand already, so it has to be worked out
    // again on each refresh.
    box.purchaseValue = Formula::getUndergroundPurchaseRoomBySpecialPoint(c);
    BuildingUi::SetText(box.limitedText, std::to_string(c) + " / " + std::to_string(row->getMaxCount()));
    bool open = c < row->getMaxCount();
    BuildingUi::Show(box.purchaseButton, open);
    if (open) BuildingUi::SetText(box.specialPointText, std::to_string(box.purchaseValue));
    // The floor count must be above the unlock floor, not equal to it: an unlock floor of 3 is
    // still locked at 3 floors and opens at 4.
    if (row->getUnlockFloor() < n) {
      BuildingUi::Show(box.lockGroup, false);
    } else {
      BuildingUi::Show(box.lockGroup, true);
      BuildingUi::SetText(box.lockText, BuildingUi::Text(1013) + " " + std::to_string(row->getUnlockFloor()));
    }
  }
}

void UndergroundViewCreateRoomHandler::CloseButton() {
  BuildingUi::Show(group, false);
  object().SetActive(false);
}

void UndergroundViewCreateRoomBoxData::PurchaseButton() {
  UndergroundViewHandler* view = UndergroundViewHandler::instance.get();
  // A box gets its data in Refresh, so one that was never filled ignores the tap.
  if (!data || !view || !view->createRoomHandler) return;
  UndergroundViewCreateRoomHandler& list = *view->createRoomHandler;
  // The lock and the limit are tested here, not left to the lock cover and
  // the hidden button; the price is the present one, not the shown one.
  if (!UndergroundViewHandler::CanBuild(data->getId())) return;
  auto floor = GameData::localUndergroundMap->find(list.selectedFloor);
  if (floor == GameData::localUndergroundMap->end() || !floor->second->getHasUnlocked()) return;
  auto slot = floor->second->getUserRoomMap()->find(list.selectedIndex);
  // A slot that is already built is refused, so a second tap can neither charge again nor replace
  // the room.
  if (slot == floor->second->getUserRoomMap()->end() || slot->second->getHasUnlocked()) return;
  int32_t price = UndergroundViewHandler::RoomPrice(data->getId());
  if (!GameData::HasEnoughSpecialPoint(price)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughSpecialPoint();
    return;
  }
  GameData::AddSpecialPoint(-price);
  // The displayed balance is kept apart from the real one and is lowered by the same amount.
  GameData::displaySpecialPoint -= price;
  slot->second->setHasUnlocked(true);
  slot->second->setItemId(data->getId());
  // The slot must be filled by now: the animation reads the kind from it and redraws the floor.
  view->UnlockRoomAnimation(list.selectedFloor, list.selectedIndex);
  list.CloseButton();
}

}  // namespace game
