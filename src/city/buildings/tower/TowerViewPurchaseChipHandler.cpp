/*
 * Both button handlers pass the component's own object and its group to BuildingUi, which opens or
 * closes the panel.
 */
#include "city/buildings/tower/TowerViewPurchaseChipHandler.h"

#include "city/buildings/BuildingUi.h"

namespace game {

void TowerViewPurchaseChipHandler::StartButton() { BuildingUi::OpenPanel(object(), group); }

void TowerViewPurchaseChipHandler::CloseButton() { BuildingUi::ClosePanel(object(), group); }

}  // namespace game
