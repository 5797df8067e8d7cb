#pragma once
// Ids of the city world's encoded numbers in GameData::localValueMap.
#include <cstdint>

namespace game {

enum class ValueType : int32_t {
  Level = 0,
  Coin = 1,
  Diamond = 2,
  SpecialPoint = 3,
  Exp = 4,
  RespawningPotion = 5,
  ExpBonusPotion = 6,
  AttackBonusPotion = 7,
  DefenseBonusPotion = 8,
  TalentBonusPotion = 9,
  CurrentFloor = 10,
  CaptureBossLevel = 11,
  CaptureMaxBossLevel = 12,
  CaptureAttackPoint = 13,
};

}  // namespace game
