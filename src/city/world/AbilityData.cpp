/*
 * Works out a fighter's fight numbers by laying the summed percent points of the bonus records
 * over a base value. The Init methods write the bases, and the Refresh methods rebuild one bonus
 * record from the profile. The getters then combine both. Bases and bonus records are renewed
 * separately: Clear touches the bases alone, so a new level keeps its gear bonus and a new potion
 * keeps its bases.
 */
#include "city/world/AbilityData.h"

#include "data/UserSetting.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserItemEquipmentType.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// flat + (flat x sum) x 0.01, in this order and in double.
double WithPercent(double flat, int32_t sum) { return flat + (flat * static_cast<double>(sum)) * 0.01; }

}  // namespace

// The flat equipment attack joins the base before the percentages, so they raise it too. Base 100,
// extra 20 and percent points 10 + 5 + 0 + 15 give 120 + 120 x 30 x 0.01 = 156.
double AbilityData::currentAttack() const {
  double a = _baseAttack + static_cast<double>(_equipmentBonus.extraAttack);
  return WithPercent(a, _carBonus.attack + _towerBonus.attack + _equipmentBonus.attackBonus + _potionBonus.attackBonus);
}

double AbilityData::currentDefense() const {
  double d = _baseDefense + static_cast<double>(_equipmentBonus.extraDefense);
  return WithPercent(d,
                     _carBonus.defense + _towerBonus.defense + _equipmentBonus.defenseBonus + _potionBonus.defenseBonus);
}

// Equipment adds percent points here but no flat part, unlike attack and defense.
double AbilityData::currentTalentDamage() const {
  return WithPercent(_baseTalentDamage,
                     _carBonus.talent + _towerBonus.talent + _equipmentBonus.talentBonus + _potionBonus.talentBonus);
}

// The added 1 is a floor for a fighter without bonuses: base 0 reads as 1. Potions do not count
// here.
int32_t AbilityData::currentCriticalRate() const {
  return (_baseCriticalRate + 1) + _towerBonus.criticalRate + _carBonus.criticalRate + _equipmentBonus.criticalRate;
}

int32_t AbilityData::currentDodgeRate() const {
  return _baseDodgeRate + _towerBonus.dodgeRate + _carBonus.dodgeRate + _equipmentBonus.dodgeRate;
}

// Whole percent points become a fraction: 10 + 5 + 10 reads as 0.25.
float AbilityData::currnetCoinBonus() const {
  return static_cast<float>(_towerBonus.coin + _carBonus.coin + _equipmentBonus.coinBonus) * 0.01f;
}

float AbilityData::currentOfflineCoinBonus() const {
  return static_cast<float>(_towerBonus.offlineCoin + _carBonus.offlineCoin) * 0.01f;
}

float AbilityData::currentSpecialPointBonus() const { return static_cast<float>(_towerBonus.specialPoint) * 0.01f; }

float AbilityData::currentExpBonus() const { return static_cast<float>(_potionBonus.expBonus) * 0.01f; }

void AbilityData::InitPlayer(double hp, double attack, double defense, int32_t talentDamage, int32_t criticalRate,
                             int32_t criticalDamage, int32_t attackSpeed, int32_t dodgeRate) {
  Clear();
  _baseHp = hp;
  _baseAttack = attack;
  _baseDefense = defense;
  _baseTalentDamage = static_cast<double>(talentDamage);
  _baseCriticalRate = criticalRate;
  _baseCriticalDamage = criticalDamage;
  _baseAttackSpeed = attackSpeed;
  _baseDodgeRate = dodgeRate;
}

// Dropping the car record removes a bonus that SetEnemyCarBonus left on a reused fighter. The hp
// fill comes last because maxHp() reads the base hp set above.
void AbilityData::InitEnemy(double hp, double attack, double defense, int32_t criticalRate, int32_t criticalDamage,
                            int32_t attackSpeed, int32_t dodgeRate) {
  Clear();
  ClearBonusValue(_carBonus);
  _baseHp = hp;
  _baseAttack = attack;
  _baseDefense = defense;
  _baseCriticalRate = criticalRate;
  _baseCriticalDamage = criticalDamage;
  _baseAttackSpeed = attackSpeed;
  _baseDodgeRate = dodgeRate;
  _currentHp = maxHp();
}

// Leaves the current hp and the bonus records alone; InitPlayer relies on this to keep a wounded
// fighter wounded.
void AbilityData::Clear() {
  _baseHp = _baseAttack = _baseDefense = _baseTalentDamage = 0;
  _baseCriticalRate = _baseCriticalDamage = _baseAttackSpeed = _baseDodgeRate = 0;
}

// Overwrites the value instead of adding to it; other types change nothing.
void AbilityData::SetEnemyCarBonus(EquipmentSpecialType type, int32_t value) {
  if (type == EquipmentSpecialType::AttackBonus) _carBonus.attack = value;
  else if (type == EquipmentSpecialType::DefenseBonus) _carBonus.defense = value;
}

// Starts from an empty record, so repeated calls do not pile up the same items.
void AbilityData::RefreshEquipmentBonusValue() {
  _equipmentBonus.Clear();
  for (const auto* item : {&GameData::localCurrentGun(), &GameData::localCurrentMask(), &GameData::localCurrentBag()}) {
    if (!*item) continue;
    auto effects = (*item)->getSpecialEffectMap();
    if (!effects) continue;
    const int32_t count = static_cast<int32_t>(effects->size());
    for (int32_t j = 0; j < count; ++j) {
      auto it = effects->find(j);
      if (it == effects->end() || !it->second) continue;  // rows are keyed 0..n-1; a gap adds nothing
      _equipmentBonus.Add(it->second->getSpecialtype(), it->second->getSpecialValue());
    }
  }
}

// A potion whose timer is missing or below 1 gives 0, so an expired bonus goes at the next
// refresh.
void AbilityData::RefreshPotionBonus() {
  _potionBonus = PotionBonusClass();
  auto bonusOf = [](int32_t type) -> int32_t {
    auto timer = GameData::localBonusPotionTimeMap->find(type);
    if (timer == GameData::localBonusPotionTimeMap->end() || !timer->second || timer->second->getIntValue() < 1)
      return 0;
    // The timer key doubles as the item table key, so both maps must number the potions alike.
    auto row = GameDatabase::itemDatabase.find(type);
    return row == GameDatabase::itemDatabase.end() ? 0 : row->second->getRewardValue();
  };
  _potionBonus.expBonus = bonusOf(1);
  _potionBonus.attackBonus = bonusOf(2);
  _potionBonus.defenseBonus = bonusOf(3);
  _potionBonus.talentBonus = bonusOf(4);
}

}  // namespace game
