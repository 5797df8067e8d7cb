/*
 * Lists the rooms that can still be built on an empty floor and carries out the purchase. Opening
 * the list stores the floor and redraws the current tab, which binds unbuilt table rows to the
 * boxes. A tapped box asks for confirmation, then reads the chosen floor back from the list
 * through the tower's handler, pays and lets the tower put up the room. The floor is kept on the
 * list, not on the box, so the list has to be opened for a floor before a box can buy.
 */
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"

#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "platform/core/Transform.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "tables/GameDatabase.h"
#include "fx/texts/GameText.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

namespace {

void ShowWithParent(platform::SceneObject& box, bool on) {
  box.SetActive(on);
  if (platform::Transform* parent = box.transform().parent()) parent->object().SetActive(on);
}

}  // namespace

void TowerViewCreateRoomHandler::StartButton(int32_t floor) {
  SoundHandler::SelectButtonSound();
  selectedFloor = floor;
  // Passing the current tab back in reopens the list on the tab last viewed and refills it before
  // the panel opens.
  SwitchButton(currentView);
  BuildingUi::OpenPanel(object(), group);
}

void TowerViewCreateRoomHandler::SwitchButton(int32_t index) {
  SoundHandler::SelectButtonSound();
  currentView = index;
  for (size_t i = 0; i < switchButtons.size(); ++i) {
    // The tab's position doubles as the building type that Refresh filters by, so the buttons must
    // stand in type order.
    const bool open = static_cast<int32_t>(i) == currentView;
    const std::string icon = "TowerBuildingIcon_" + std::to_string(i);
    if (switchButtons[i])
      switchButtons[i]->SetSprite(open ? InterfaceManager::getMainMenuSprite("frame_a")
                                       : InterfaceManager::getOtherIconSprite("frame_gray"));
    if (i < switchButtonIcons.size() && switchButtonIcons[i])
      switchButtonIcons[i]->SetSprite(InterfaceManager::getOtherIconSprite(open ? icon : icon + "_Off"));
  }
  Refresh();
}

bool TowerViewCreateRoomHandler::HasBuilding(int32_t id) {
  for (auto& [key, d] : *GameData::localTowerMap)
    if (d->getItemId() == id) return true;
  return false;
}

void TowerViewCreateRoomHandler::Refresh() {
  // Hiding every box first keeps rows of the previous tab from lingering when the new one has
  // fewer rooms.
  for (auto& b : boxes)
    if (b) ShowWithParent(b->object(), false);
  size_t n = 0;
  for (auto& [id, row] : GameDatabase::towerBuildingMap) {
    if (row->getBuildingType() != currentView || HasBuilding(row->getId())) continue;
    if (n >= boxes.size()) break;
    TowerViewCreateRoomBoxData* box = boxes[n++].get();
    if (!box) continue;
    box->data = row;
    ShowWithParent(box->object(), true);
    if (box->imageIcon) box->imageIcon->SetSprite(InterfaceManager::getTowerIcon(row->getId()));
    BuildingUi::SetText(box->nameText, BuildingUi::Text(row->getName()));
    BuildingUi::SetText(box->valueText, std::to_string(row->getUnlockValue()));
    std::string text = BuildingUi::Text(row->getDescription());
    // With an add value of 5, type 2 ends in " $ 5" and type 0 in "+ 5%"; other types show the
    // description alone.
    if (row->getBuildingType() == 2)
      text += " $ " + std::to_string(row->getAddValue());
    else if (row->getBuildingType() == 0)
      text += "+ " + std::to_string(row->getAddValue()) + "%";
    BuildingUi::SetText(box->descriptionText, text);
  }
}

void TowerViewCreateRoomHandler::CloseButton() { BuildingUi::ClosePanel(object(), group); }

void TowerViewCreateRoomBoxData::SelectButton() {
  if (!data) return;
  platform::Ref<TowerViewCreateRoomBoxData> self(this);
  if (PopupMessageHandler* popup = PopupMessageHandler::Required())
    popup->ActionMessage(
        BuildingUi::Text(5014) + " <color=yellow>" + BuildingUi::Text(data->getName()) + "</color> ?",
        GameText::LangMap(1014), GameText::LangMap(1015),
        [self] {
          if (self) self->Buy();
        },
        {PopupMessageHandler::ValueType::SpecialPoint}, {std::to_string(data->getUnlockValue())});
}

void TowerViewCreateRoomBoxData::Buy() {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  if (!data || !tower || !tower->createRoomHandler) return;
  TowerViewCreateRoomHandler& list = *tower->createRoomHandler;
  int32_t price = data->getUnlockValue();
  // Checked at the time of the answer, before anything changes, because points may have been spent
  // while the question was open.
  if (!GameData::HasEnoughSpecialPoint(price)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughSpecialPoint();
    return;
  }
  // A second confirm box answered after the first build would put the room
  // on a floor that holds one already, or build a room twice.
  auto floor = GameData::localTowerMap->find(list.selectedFloor);
  if (floor == GameData::localTowerMap->end() || !floor->second->getHasUnlocked() ||
      floor->second->getItemId() >= 0 || TowerViewCreateRoomHandler::HasBuilding(data->getId()))
    return;
  SoundHandler::SelectButtonSound();
  // The displayed figure and the balance are separate values, so both are lowered by the price.
  GameData::displaySpecialPoint -= price;
  GameData::AddSpecialPoint(-price);
  floor->second->setItemId(data->getId());
  tower->CreateRoom(list.selectedFloor, data->getId());
  list.CloseButton();
  // Comes after the item id is stored, since the bonus texts are computed from the floor records.
  tower->RefreshBonusText();
}

}  // namespace game
