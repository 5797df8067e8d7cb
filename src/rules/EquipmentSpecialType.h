#pragma once
// The effect ids of city equipment (keys of the special-effect table).
#include <cstdint>

namespace game {

enum class EquipmentSpecialType : int32_t {
  AttackBonus = 0,
  DefenseBonus = 1,
  TalentBonus = 2,
  DodgeRate = 3,
  CriticalRate = 4,
  CriticalDamage = 5,
  CoinBonus = 6,
  ExtraHp = 7,
  ExtraAttack = 8,
  ExtraDefense = 9
};

}  // namespace game
