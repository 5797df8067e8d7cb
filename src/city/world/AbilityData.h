#pragma once
// A city fighter's stats block: bases and four bonus records (car, tower,
// equipment, potion). Every current stat is worked out on each read, so a
// changed record shows at once; nothing here is saved.
#include <cstdint>

#include "city/world/BonusValueClass.h"
#include "city/world/PotionBonusClass.h"
#include "platform/core/Component.h"
#include "rules/EquipmentSpecialType.h"
#include "rules/EquipmentValueClass.h"

namespace game {

class AbilityData : public platform::Component {
 public:
  double currentHp() const { return _currentHp; }
  double maxHp() const { return _baseHp + static_cast<double>(_equipmentBonus.extraHp); }
  double currentAttack() const;
  double currentDefense() const;
  double currentTalentDamage() const;
  int32_t currentCriticalRate() const;
  int32_t currentCriticalDamage() const { return _baseCriticalDamage + _equipmentBonus.criticalDamage; }
  int32_t currentAttackSpeed() const { return _baseAttackSpeed; }
  int32_t currentDodgeRate() const;
  float currnetCoinBonus() const;
  float currentOfflineCoinBonus() const;
  float currentSpecialPointBonus() const;
  float currentExpBonus() const;

  // Player and buddies: keeps the current hp (a refresh never heals).
  void InitPlayer(double hp, double attack, double defense, int32_t talentDamage, int32_t criticalRate,
                  int32_t criticalDamage, int32_t attackSpeed, int32_t dodgeRate);
  // Staff, bosses, police, defenders: no car bonus, full hp.
  void InitEnemy(double hp, double attack, double defense, int32_t criticalRate, int32_t criticalDamage,
                 int32_t attackSpeed, int32_t dodgeRate);
  void Clear();
  static void ClearBonusValue(BonusValueClass& record) { record = BonusValueClass(); }
  void ResetCurrentHp() { _currentHp = maxHp(); }
  // A boss's second stage: attack or defense bonus only.
  void SetEnemyCarBonus(EquipmentSpecialType type, int32_t value);
  // From the special effects of the current gun, mask and bag.
  void RefreshEquipmentBonusValue();
  // From the profile's potion timers and the item table.
  void RefreshPotionBonus();

  double _currentHp = 0;
  double _baseHp = 0;
  double _baseAttack = 0;
  double _baseDefense = 0;
  double _baseTalentDamage = 0;
  int32_t _baseCriticalRate = 0;
  int32_t _baseCriticalDamage = 0;
  int32_t _baseAttackSpeed = 0;
  int32_t _baseDodgeRate = 0;
  BonusValueClass _carBonus;
  BonusValueClass _towerBonus;
  EquipmentValueClass _equipmentBonus;
  PotionBonusClass _potionBonus;
};

}  // namespace game
