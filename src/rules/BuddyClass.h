#pragma once
// A buddy's computed stats (Formula::getBuddyClass): base part from the
// buddy table, level part from the owned buddy's level.
#include <cstdint>

namespace game {

class BuddyClass {
 public:
  int32_t id = 0;
  int32_t level = 0;
  double hp = 0;
  double attack = 0;
  double defense = 0;
  double baseHp = 0;
  double baseAttack = 0;
  double baseDefense = 0;
  double extraHp = 0;
  double extraAttack = 0;
  double extraDefense = 0;
  int32_t weaponIndex = 0;
};

}  // namespace game
