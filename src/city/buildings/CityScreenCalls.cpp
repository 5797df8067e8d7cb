/*
 * Routes rewards and tower-bonus refreshes to whichever service has set its hook, and otherwise
 * applies the plain state change. Rewards keep two balances: the stored one, and the displayed one
 * that an animation may raise later.
 */
#include "city/buildings/CityScreenCalls.h"

#include "city/world/BattleManager.h"
#include "profile/GameData.h"

namespace game {

// A set hook replaces the direct call; with neither a hook nor a BattleManager instance nothing
// happens.
void BattleCalls::RefreshTowerBonus() {
  if (refreshTowerBonus) {
    refreshTowerBonus();
    return;
  }
  if (BattleManager::instance) BattleManager::instance->RefreshTowerBonus();
}

// With isUpdate false the stored balance is left alone and only the display side runs.
void EffectCalls::BigCoinReward(bool isUpdate, platform::Vec3 position, int64_t amount) {
  if (isUpdate) GameData::AddCoin(amount);
  // The hook takes over raising displayCoin, so returning here keeps the amount from being counted
  // twice.
  if (coinFlyIn) {
    coinFlyIn(amount, position);
    return;
  }
  GameData::displayCoin += amount;
}

void EffectCalls::BigSpecialPointReward(bool isUpdate, platform::Vec3 position, int32_t amount) {
  if (isUpdate) GameData::AddSpecialPoint(amount);
  if (specialPointFlyIn) {
    specialPointFlyIn(amount, position);
    return;
  }
  GameData::displaySpecialPoint += amount;
}

// The hooks are static and outlive the screens that set them, so a newly added hook needs its own
// line here.
void ResetCityScreenCalls() {
  PopupCalls::miniMessage = nullptr;
  PopupCalls::notEnough = nullptr;
  PopupCalls::actionMessage = nullptr;
  PopupCalls::actionMessageShown = nullptr;
  HudCalls::switchInterface = nullptr;
  HudCalls::closeTopUIInterface = nullptr;
  HudCalls::closeTopUIInterfaceExcept = nullptr;
  HudCalls::isOpenedTopUI = nullptr;
  HudCalls::loading = nullptr;
  HudCalls::cityCamera = nullptr;
  HudCalls::cameraMenu = nullptr;
  HudCalls::backToFirstCity = nullptr;
  HudCalls::towerWorldToUI = nullptr;
  BattleCalls::stopBattleButton = nullptr;
  BattleCalls::stopForTower = nullptr;
  BattleCalls::continueBattle = nullptr;
  BattleCalls::regenPlayer = nullptr;
  BattleCalls::reloadPlayer = nullptr;
  BattleCalls::refreshTowerBonus = nullptr;
  EffectCalls::coinFlyIn = nullptr;
  EffectCalls::specialPointFlyIn = nullptr;
  EffectCalls::textEffect = nullptr;
  EffectCalls::particle = nullptr;
}

}  // namespace game
