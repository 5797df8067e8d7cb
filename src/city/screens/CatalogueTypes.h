#pragma once
// The keys of the city resource catalogue that have no home of their own.
#include <cstdint>

namespace game {

enum class TowerBounsType : int32_t {
  Attack = 0, Defense = 1, Talent = 2, Stock = 3, Coins = 4, OfflineCoins = 5, Dodge = 6, Critcal = 7, SpecialPoint = 8
};
enum class CarBounsType : int32_t {
  Attack = 0, Defense = 1, Talent = 2, Coins = 3, OfflineCoins = 4, Dodge = 5, Critcal = 6, SpecialPoint = 7
};
enum class CostType : int32_t { Coin = 0, Diamond = 1, SpecialPoint = 2 };

}  // namespace game
