/*
 * Fills the travel panel from the present city, the player's point bonus and the reward formula,
 * and carries the travel out when it is confirmed. StartButton refreshes the texts before it shows
 * the panel; TravelButton runs the whole exchange in one pass, from the next-day screen through
 * the equipment, the reward and the coins to the local save.
 */
#include "city/buildings/tower/TowerViewTravelHandler.h"
#include "rules/Formula.h"

#include <cmath>
#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/world/BattleManager.h"
#include "fx/SoundHandler.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "rules/StaticHelper.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

void TowerViewTravelHandler::StartButton() {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  if (tower && tower->TapBlocked()) return;
  SoundHandler::SelectButtonSound();
  Refresh();
  object().SetActive(true);
  BuildingUi::Show(group, true);
  BuildingUi::Punch(group.get(), 0.2f, 1.0f);
}

void TowerViewTravelHandler::Refresh() {
  BuildingUi::SetText(cityCountText, std::to_string(GameData::currentFloor()));
  float bonus = 0;
  if (BattleManager::instance && BattleManager::instance->player)
    bonus = BattleManager::instance->player->abilityData.currentSpecialPointBonus;
  // Rounded up to a whole percent: a bonus of 0.125 gives 12.5 and is shown as 13%.
  BuildingUi::SetText(bonusText, std::to_string(static_cast<int32_t>(std::ceil(bonus * 100.0f))) + "%");
  BuildingUi::SetText(rewardText, std::to_string(Formula::getReturnStartCityTravelPoint()));
}

void TowerViewTravelHandler::TravelButton() {
  // Tested before anything is touched, so a refused tap leaves the panel open and the profile as
  // it was.
  if (GameData::currentFloor() <= 4) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupMiniMessage(BuildingUi::Text(5008));
    return;
  }
  SoundHandler::SelectButtonSound();
  // The next-day screen fades in first; the city becomes 1 only when the
  // fade ends, so the reward below still sees the city travelled from.
  if (NextDayAnimationHandler* next = NextDayAnimationHandler::Required()) next->BackToFirstCityButton();
  // The list holds addresses of map pointers, so each entry needs two dereferences to reach the
  // map itself.
  for (auto* map : {&GameData::localGunMap, &GameData::localMaskMap, &GameData::localBagMap})
    for (auto& [id, item] : **map) item->setLevel(1);
  BuildingUi::Show(group, false);
  object().SetActive(false);
  if (TowerViewHandler* tower = TowerViewHandler::instance.get()) tower->CloseButtonToOtherCity();
  int32_t reward = Formula::getReturnStartCityTravelPoint();
  GameData::AddSpecialPoint(reward);
  if (NoticeManager::instance) NoticeManager::instance->AddNoticeList(NoticeType::TravelChip, reward);
  GameData::ResetCoinToZero();
  // Saved last, so that the level resets, the added points and the emptied coins go into one save.
  StaticHelper::SaveUserProfile_Locally();
}

void TowerViewTravelHandler::CloseButton() { BuildingUi::ClosePanel(object(), group); }

}  // namespace game
