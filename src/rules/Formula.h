#pragma once
// The city world's rule book: its constants and the numbers of the city
// economy computed rather than read from a table. Reads the live city state
// (GameData) and the city tables; keeps no state of its own.
//
// Number conventions: a^b is the power in single precision, round() widens
// the float to double and takes halves to the even neighbour, floor/ceil take
// a float.
#include <cstdint>

namespace game {

// The kinds of city equipment.
enum class EquipmentType : int32_t { Gun = 0, Mask = 1, Bag = 2, Item = 3 };

struct Formula {
  inline static const int32_t maxCharacterLevel = 120;
  inline static const int32_t travelLevel = 5;
  inline static const int32_t towerShopGetCoinTime = 900;
  inline static const int32_t totalCityFloor = 9;
  inline static const int32_t maxCaptureDefenderLevel = 20;
  inline static const int32_t maxCaptureBossLevel = 999;
  inline static const int32_t maxCaptureTeamDp = 100000;

  // Experience to rise from the current city level to the next.
  static int32_t getCharacterNextLevelExp();
  // Coins for a finished target shop and for each defeated fighter, with the
  // player's coin bonus.
  static int64_t getFinishedShopTargetCoin();
  static int64_t getKilledHumanTargetCoin();
  // Coins of a coin video offer in the shop.
  static int32_t getVideoOfferCoin();

  static int64_t getUpEquipmentLevelCoinCount(int32_t level);
  static int32_t getEquipmentMaxLevel(int32_t quality);
  static int64_t getUpBuddyLevelCoinCount(int32_t level);

  // Defence power of the capture boss at that level.
  static int32_t getCaptureBossDP(int32_t level);
};

}  // namespace game
