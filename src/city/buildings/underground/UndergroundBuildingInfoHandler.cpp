/*
 * Shows one built room in the first box of the panel and lets the player remove it. StartButton
 * stores the floor and slot index, and the other methods look the slot up again from these two, so
 * it must run before Refresh or RemoveButton. A removal changes the slot in the profile map and
 * then has the underground screen redraw its floors.
 */
#include "city/buildings/underground/UndergroundBuildingInfoHandler.h"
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

namespace game {

namespace {

// Returns null when either the floor or the slot index is not in the profile, so callers need only
// one test.
std::shared_ptr<UserUnlockItem> Slot(int32_t floor, int32_t index) {
  auto f = GameData::localUndergroundMap->find(floor);
  if (f == GameData::localUndergroundMap->end()) return nullptr;
  auto s = f->second->getUserRoomMap()->find(index);
  return s == f->second->getUserRoomMap()->end() ? nullptr : s->second;
}

}  // namespace

void UndergroundBuildingInfoHandler::StartButton(int32_t floor, int32_t index) {
  selectedFloor = floor;
  selectedIndex = index;
  Refresh();
  object().SetActive(true);
  BuildingUi::Show(group, true);
  BuildingUi::Punch(group.get(), 0.2f, 1.0f);
}

void UndergroundBuildingInfoHandler::Refresh() {
  auto slot = Slot(selectedFloor, selectedIndex);
  // With no slot or no box there is nothing to fill, and the texts keep what they showed before.
  if (!slot || boxes.empty() || !boxes[0]) return;
  auto row = GameDatabase::undergroundBuildingMap.find(slot->getItemId());
  if (row == GameDatabase::undergroundBuildingMap.end()) return;
  UndergroundViewCreateRoomBoxData& view = *boxes[0];
  int32_t kind = slot->getItemId();
  if (view.buildingIcon)
    view.buildingIcon->SetSprite(
        InterfaceManager::getUndergroundRoomIcon(std::to_string(kind), 1));
  BuildingUi::SetText(view.nameText, BuildingUi::Text(row->second->getName()));
  BuildingUi::SetText(view.descriptionText, BuildingUi::Text(row->second->getDescription()));
  int32_t c = GameData::getUndergroundBonusTypeTotalCount(kind);
  view.purchaseValue = Formula::getUndergroundPurchaseRoomBySpecialPoint(c);
  BuildingUi::SetText(view.limitedText, std::to_string(c) + " / " + std::to_string(row->second->getMaxCount()));
  // The count covers this kind on all floors, not this slot alone: with 2 built of at most 5 the
  // label reads "2 / 5" and the button shows; at 5 it is hidden.
  BuildingUi::Show(view.purchaseButton, c < row->second->getMaxCount());
}

void UndergroundBuildingInfoHandler::RemoveButton() {
  auto slot = Slot(selectedFloor, selectedIndex);
  // The stock market's entrance is no room and stays.
  if (slot && slot->getItemId() >= 0) {
    slot->setHasUnlocked(false);
    // Both fields go back together: the cleared flag makes a tap on the slot open the room list
    // again, and -1 is the kind that the frame drawing takes as empty.
    slot->setItemId(-1);
  }
  CloseButton();
  if (UndergroundViewHandler* view = UndergroundViewHandler::instance.get()) view->Refresh();
}

void UndergroundBuildingInfoHandler::CloseButton() {
  BuildingUi::Show(group, false);
  object().SetActive(false);
}

}  // namespace game
