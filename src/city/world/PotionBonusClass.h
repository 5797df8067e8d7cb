#pragma once
// The running bonus potions of a fighter, in percent.
#include <cstdint>

namespace game {

class PotionBonusClass {
 public:
  int32_t expBonus = 0;
  int32_t attackBonus = 0;
  int32_t defenseBonus = 0;
  int32_t talentBonus = 0;
};

}  // namespace game
