#pragma once
// The five city consumables; the values are the keys of GameDatabase::itemDatabase.
#include <cstdint>

namespace game {

enum class ConsumeItemType : int32_t {
  RespawningPotion = 0,
  ExpBonusPotion = 1,
  AttackBonusPotion = 2,
  DefenseBonusPotion = 3,
  TalentBonusPotion = 4,
};

}  // namespace game
