/*
 * Keeps a running total for each effect id, so effects of several items can be added in whatever
 * order.
 */
#include "rules/EquipmentValueClass.h"

#include "rules/EquipmentSpecialType.h"

namespace game {

// The enum's fixed int32_t base makes the cast valid for an unknown id, which then matches no
// case. Adding 5 and then 3 under id 3 leaves dodgeRate at 8.
void EquipmentValueClass::Add(int32_t effectId, int32_t value) {
  switch (static_cast<EquipmentSpecialType>(effectId)) {
    case EquipmentSpecialType::AttackBonus: attackBonus += value; break;
    case EquipmentSpecialType::DefenseBonus: defenseBonus += value; break;
    case EquipmentSpecialType::TalentBonus: talentBonus += value; break;
    case EquipmentSpecialType::DodgeRate: dodgeRate += value; break;
    case EquipmentSpecialType::CriticalRate: criticalRate += value; break;
    case EquipmentSpecialType::CriticalDamage: criticalDamage += value; break;
    case EquipmentSpecialType::CoinBonus: coinBonus += value; break;
    case EquipmentSpecialType::ExtraHp: extraHp += value; break;
    case EquipmentSpecialType::ExtraAttack: extraAttack += value; break;
    case EquipmentSpecialType::ExtraDefense: extraDefense += value; break;
  }
}

}  // namespace game
