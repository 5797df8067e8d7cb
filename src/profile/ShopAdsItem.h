#pragma once
// What a video offer of the city shop gives (the itemId of an offer row).
#include <cstdint>

namespace game {

enum class ShopAdsItem : int32_t {
  Coin = 0,
  Diamond = 1,
  RespawningPotion = 2,
  ExpBonusPotion = 3,
  AttackBonusPotion = 4,
  DefenseBonusPotion = 5,
  TalentBonusPotion = 6,
};

}  // namespace game
