#pragma once
// Ids of the city world's statistics in GameData::localCountingMap.
#include <cstdint>

namespace game {

enum class CountingDataType : int32_t {
  HighestCityLevel = 0,
  MaximunDamage = 1,
  TotalKilledEnemies = 2,
  TotalShopRobbery = 3,
  TotalGainTreasureBoxes = 4,
  TotalVisitedCities = 5,
  StockRevenue = 6,
  SicBoGameRevenue = 7,
  SlotMachineRevenue = 8,
  ShopRevenus = 9,
};

}  // namespace game
