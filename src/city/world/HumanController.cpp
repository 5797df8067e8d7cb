#include "city/world/HumanController.h"

#include "city/world/BattleManager.h"
#include "platform/base/Random.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserUnlockItem.h"
#include "rules/BuddyClass.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

const GunInformationDatabase* Gun(int32_t index) {
  auto it = GameDatabase::gunInformationMap.find(index);
  return it == GameDatabase::gunInformationMap.end() ? nullptr : it->second.get();
}

double E(AbilityType type) { return Formula::getEnemyAbility(type); }

}  // namespace

float HumanController::getHitTime() const {
  const auto* gun = Gun(equipmentData.weaponIndex);
  const float h = gun ? static_cast<float>(gun->getHitTime()) : 0.0f;
  if (IsPlayerSide()) return h;
  if (enemyType == EnemyType::Boss) return h + 0.1f;
  return platform::Random::FloatRange(h + 0.5f, h + 1.0f);
}

float HumanController::getReloadingTime() const {
  const auto* gun = Gun(equipmentData.weaponIndex);
  const float r = gun ? static_cast<float>(gun->getReloadingTime()) : 0.0f;
  return (roleType == RoleType::Emeny || roleType == RoleType::Boss) ? 3.0f * r : r;
}

std::string HumanController::getStageAnimationName(const std::string& name) const {
  return _bodyStage == BodyStage::Stage_2 ? name + "_2" : name;
}

void HumanController::SetUpRole(EnemyType type, int32_t gunIndex, StrengthType strength, bool secondStage,
                                const std::string& changeWords) {
  enemyType = type;
  hasSecondStage = secondStage;
  _bodyStage = BodyStage::Stage_1;
  strengthType = strength;
  changeStageType = changeWords;
  equipmentData.weaponIndex = gunIndex;
}

void HumanController::TestingInitEmeny(int32_t gunIndex, StrengthType strength) {
  SetUpRole(EnemyType::Staff, gunIndex, strength, false, "None");
  const int32_t c = Formula::getCurrentCityIndex();
  InitEnemy(E(AbilityType::Hp) * static_cast<float>(c + 0.8f), E(AbilityType::Attack) * static_cast<float>(c / 5 + 0.5f),
            E(AbilityType::Defense) * 1.0f, 1, 0, 0, 1);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::TestingInitPolice(int32_t gunIndex, StrengthType strength) {
  SetUpRole(EnemyType::Police, gunIndex, strength, false, "None");
  const auto c = static_cast<float>(Formula::getCurrentCityIndex());
  InitEnemy(E(AbilityType::Hp) * (c + 1.0f), E(AbilityType::Attack) * (c / 4.5f + 1.0f), E(AbilityType::Defense) * 1.1f,
            1, 0, 0, 1);
  status = Status::Idle;
  actionType = ActionType::Idle;
  RefreshWeapon();
}

void HumanController::TestingInitSoldier(int32_t gunIndex, StrengthType strength) {
  SetUpRole(EnemyType::Soldier, gunIndex, strength, false, "None");
  const auto c = static_cast<float>(Formula::getCurrentCityIndex());
  float attackFactor = c + 1.2f;
  if (gunIndex == 2) attackFactor *= 0.6f;
  InitEnemy(E(AbilityType::Hp) * (c + 2.0f), E(AbilityType::Attack) * attackFactor,
            E(AbilityType::BossDefense) * (c + 1.0f), 1, 0, 0, 10);
  status = Status::Idle;
  actionType = ActionType::Idle;
  RefreshWeapon();
}

void HumanController::TestingInitBoss(int32_t gunIndex, StrengthType strength, bool secondStage,
                                      const std::string& changeWords) {
  SetUpRole(EnemyType::Boss, gunIndex, strength, secondStage, changeWords);
  onTransformer = false;
  const auto c = static_cast<float>(Formula::getCurrentCityIndex());
  float attackFactor = c + 1.5f;
  if (gunIndex == 2) attackFactor *= 0.6f;
  InitEnemy(E(AbilityType::Hp) * (c + 9.0f), E(AbilityType::Attack) * attackFactor,
            E(AbilityType::BossDefense) * (c + 1.2f), 10, 0, 0, 10);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::TestingInitCustomSetting(EnemyType type, int32_t gunIndex, StrengthType strength, double hp,
                                               double attack, double defense, int32_t criticalRate,
                                               int32_t dodgeRate) {
  SetUpRole(type, gunIndex, strength, false, "None");
  onTransformer = false;
  InitEnemy(hp, attack, defense, criticalRate, 0, 0, dodgeRate);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::TestingInitBuddy(int32_t buddyIndex) {
  const BuddyClass buddy = Formula::getBuddyClass(buddyIndex);
  SetUpRole(EnemyType::None, buddy.weaponIndex, StrengthType::None, false, "None");
  InitEnemy(buddy.hp, buddy.attack, buddy.defense, 0, 0, 0, 0);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::RefreshPlayerAbility() {
  const int32_t mask = GameData::localCurrentMask()->getLevel();
  InitPlayer(Formula::getPlayerMaxHpByLevel(mask),
             Formula::getEquipmentValueByLevel(EquipmentType::Gun, GameData::localCurrentGun()->getLevel()),
             Formula::getEquipmentValueByLevel(EquipmentType::Mask, mask),
             Formula::getEquipmentValueByLevel(EquipmentType::Bag, GameData::localCurrentBag()->getLevel()), 0, 0, 0,
             0);
  if (_currentHp > maxHp()) _currentHp = maxHp();
}

void HumanController::RefreshBuddyAbility(int32_t buddyIndex) {
  const BuddyClass buddy = Formula::getBuddyClass(buddyIndex);
  InitPlayer(buddy.hp, buddy.attack, buddy.defense, 0, 0, 0, 0, 0);
}

void HumanController::RefreshCarBonus() {
  ClearBonusValue(_carBonus);
  auto row = GameDatabase::carMap.find(GameData::localCurrentCar());
  if (row == GameDatabase::carMap.end()) return;
  const int32_t v = row->second->getRewardValue();
  switch (row->second->getRewardType()) {
    case 0: _carBonus.attack = v; break;
    case 1: _carBonus.defense = v; break;
    case 2: _carBonus.talent = v; break;
    case 3: _carBonus.coin = v; break;
    case 4: _carBonus.offlineCoin = v; break;
    case 5: _carBonus.dodgeRate = v; break;
    case 6: _carBonus.criticalRate = v; break;
    default: break;  // special points and unknown types give no car bonus
  }
}

void HumanController::RefreshTowerBonus() {
  ClearBonusValue(_towerBonus);
  for (const auto& [key, room] : *GameData::localTowerMap) {
    if (!room || !room->getHasUnlocked() || room->getItemId() < 0) continue;
    auto row = GameDatabase::towerBuildingMap.find(room->getItemId());
    if (row == GameDatabase::towerBuildingMap.end()) continue;
    int32_t v = room->getLevel() * row->second->getAddValue();
    if (room->getAssignId() >= 0) v += row->second->getBuddyAddValue();
    switch (room->getItemId()) {
      case 0: _towerBonus.attack = v; break;
      case 1: _towerBonus.defense = v; break;
      case 2: _towerBonus.talent = v; break;
      case 4: _towerBonus.coin = v; break;
      case 5: _towerBonus.offlineCoin = v; break;
      case 6: _towerBonus.dodgeRate = v; break;
      case 7: _towerBonus.criticalRate = v; break;
      case 8: _towerBonus.specialPoint = v; break;
      default: break;
    }
  }
}

void HumanController::RefreshWeapon() { RefreshWeapon(false); }

void HumanController::ChangePlayerWeapon() {
  const BattleManager* battle = BattleManager::instance.get();
  RefreshWeapon(battle && BattleManager::IsFighting(battle->status));
}

void HumanController::RefreshWeapon(bool emptyMagazine) {
  const bool player = roleType == RoleType::Player;
  if (player && GameData::localCurrentGun()) equipmentData.weaponIndex = GameData::localCurrentGun()->getGunType();
  _hitCDTime = getHitTime();
  _reloadingCDTime = getReloadingTime();
  const auto* gun = Gun(equipmentData.weaponIndex);
  _bulletMaxCount = gun ? gun->getBulletCount() : 0;
  _bulletCount = emptyMagazine ? 0 : _bulletMaxCount;
  if (player) RefreshEquipmentBonusValue();
}

void HumanController::RegenAllHp() {
  ResetCurrentHp();
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::ReloadingButton() {
  if (isReloading) return;
  isReloading = true;
  _reloadingCDTime = getReloadingTime();
}

void HumanController::MirrorPayouts() {
  abilityData.currnetCoinBonus = currnetCoinBonus();
  abilityData.currentOfflineCoinBonus = currentOfflineCoinBonus();
  abilityData.currentExpBonus = currentExpBonus();
  abilityData.currentSpecialPointBonus = currentSpecialPointBonus();
}

}  // namespace game
