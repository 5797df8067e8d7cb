#pragma once
// A fighter's summed equipment effects: one field per effect id, in id order
// (0 attack bonus ... 9 extra defence).
#include <cstdint>

namespace game {

class EquipmentValueClass {
 public:
  int32_t attackBonus = 0;
  int32_t defenseBonus = 0;
  int32_t talentBonus = 0;
  int32_t dodgeRate = 0;
  int32_t criticalRate = 0;
  int32_t criticalDamage = 0;
  int32_t coinBonus = 0;
  int32_t extraHp = 0;
  int32_t extraAttack = 0;
  int32_t extraDefense = 0;

  // Adds value to the field of effect id; other ids change nothing.
  void Add(int32_t effectId, int32_t value);
  void Clear() { *this = EquipmentValueClass(); }
};

}  // namespace game
