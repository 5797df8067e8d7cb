#pragma once
// The city world's rule book: its constants and the numbers of the city
// economy and battles computed rather than read from a table. Reads the live
// city state (GameData) and the city tables; keeps no state of its own.
//
// Number conventions: int arithmetic in the width of its operands; a^b is the
// power in single precision; round() widens the float to double and takes
// halves to the even neighbour; floor/ceil take a float. f is the current
// floor and L the city level, both read anew at each call.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "rules/BuddyClass.h"
#include "profile/EquipmentType.h"
#include "profile/LevelCaps.h"

namespace game {

enum class AbilityType : int32_t { Hp = 0, Attack = 1, Defense = 2, BossDefense = 3 };

// The order of the sorting helpers: Higher descending, Lower ascending.
enum class SortingLayer : int32_t { Higher = 0, Lower = 1 };

struct Formula {
  inline static const int32_t maxCharacterLevel = LevelCaps::maxCharacterLevel;
  inline static const int32_t travelLevel = 5;
  inline static const int32_t towerShopGetCoinTime = 900;
  inline static const int32_t totalCityFloor = 9;
  inline static const int32_t maxCaptureDefenderLevel = 20;
  inline static const int32_t maxCaptureBossLevel = LevelCaps::maxCaptureBossLevel;
  inline static const int32_t maxCaptureTeamDp = 100000;

  // ---- combat ---------------------------------------------------------------

  // damage / (damage + defense) x damage x the counter factor of countType
  // (-2: 0.1, -1: 0.01, 1: 1.5, 2: 2, else 1), at least 1.
  static double getRealDamage(double damage, double defense, int32_t countType);
  // Staff and police stats on the current floor.
  static double getEnemyAbility(AbilityType type);
  static int32_t getPlayerMaxHpByLevel(int32_t level);
  // An equipment item's stat at that level; 0 for Item and unknown kinds.
  static int32_t getEquipmentValueByLevel(EquipmentType type, int32_t level);
  static int32_t getEquipmentValueByLevel(int32_t type, int32_t level) {
    return getEquipmentValueByLevel(static_cast<EquipmentType>(type), level);
  }
  // The level part of a buddy stat: level - 1 (the base does not enter).
  static int32_t getBuddyAbilityByLevel(int32_t baseValue, int32_t level);
  // An owned buddy's stats; the buddy must be in the table and owned
  // (std::out_of_range otherwise).
  static BuddyClass getBuddyClass(int32_t index);
  static int32_t getRandomNumberOfEnemy() { return 5; }
  static platform::Vec3 FixVector3YPosition(platform::Vec3 v, float y) { return {v.x, y, v.z}; }
  static platform::Vec3 FixVector3ZPosition(platform::Vec3 v, float z) { return {v.x, v.y, z}; }
  static platform::Color ChangeSpriteAlphaColor(platform::Color c, float a) { return {c.r, c.g, c.b, a}; }

  // ---- experience and coin rewards, with the player's current bonuses -------

  // Experience to rise from the current city level to the next.
  static int32_t getCharacterNextLevelExp();
  static int32_t getKilledShopExp();
  static int32_t getKilledBossExp();
  // Built on the boss reward after its bonus, so the bonus counts twice.
  static int32_t getKilledPoliceExp();
  // Coins for a finished target shop and for each defeated fighter.
  static int64_t getFinishedShopTargetCoin();
  static int64_t getKilledHumanTargetCoin();
  // Coins of a coin video offer in the shop.
  static int32_t getVideoOfferCoin();
  // Special points for travelling back to the first city.
  static int32_t getReturnStartCityTravelPoint();

  // ---- costs and caps -------------------------------------------------------

  static int64_t getUpEquipmentLevelCoinCount(int32_t level);
  static int64_t getUpEquipment10LevelCoinCount(int32_t level);
  static int32_t getEquipmentMaxLevel(int32_t quality) { return 50 * quality + 50; }
  static int64_t getSellEquipmentCoin(int32_t level) { return 2 * level; }
  static int32_t getResetEquipmentBonusByDiamond(int32_t count) { return 5 * count + 5; }
  static int64_t getUpBuddyLevelCoinCount(int32_t level);
  static int32_t getBuddyMaxLevel(int32_t /*quality*/) { return 100; }
  static int32_t getRespawningDiamondCount(int32_t deadCount) { return 5 * deadCount + 5; }
  static int32_t getSpinWheelByDiamond() { return 20; }
  static int32_t getUndergroundPurchaseRoomBySpecialPoint(int32_t count) { return 15 * count + 5; }
  static int32_t getUndergroundPurchaseFloorBySpecialPoint(int32_t floor) { return 40 * floor + 20; }
  static int64_t getUndergroundPurchaseFloorByCoin(int32_t floor) { return 1600 * floor + 20; }
  static int32_t getTowerCreateRoomBySpecialPoint(int32_t count) { return 15 * count + 5; }
  static int32_t getTowerPurchaseFloorBySpecialPoint(int32_t floor) { return 10 * floor - 5; }
  static int64_t getTowerPurchaseFloorByCoin(int32_t floor) { return 200 * floor - 100; }
  static int32_t getTowerLevelUpBySpecialPoint(int32_t level) { return 20 * level; }

  // ---- cities and floors: nine floors a city, tables for ninety floors -------

  static int32_t getNextFloorTargetCount() { return 3; }
  // Every third floor ends with a boss.
  static bool getIsBossStage(int32_t day) { return day >= 1 && day % 3 == 0; }
  // The current floor is the first of a city (1, 10, 19 ...).
  static bool getIsSwitchCityFloor();
  // value folded into one city (0 to 8); negative values come back unchanged.
  static int32_t getCurrentCityLevelFloor(int32_t value);
  // The city of the current floor, without limit.
  static int32_t getCurrentCityIndex();
  // A floor folded into the table range 1 to 90.
  static int32_t getDatabaseCurrentFloor();
  static int32_t getDatabaseCurrentFloor(int32_t value);
  // The table city (1 to 10) of a floor.
  static int32_t getDatabaseCurrentFloorIndex();
  static int32_t getDatabaseCurrentFloorIndex(int32_t value);
  // The city map to load: "Prefabs/City/City_" and this number.
  static int32_t getCityModelIndex() { return getDatabaseCurrentFloorIndex(); }
  // There is no last floor.
  static bool IsMaxFloor() { return false; }

  // ---- capture contest --------------------------------------------------------

  // Defence power of the capture boss at that level.
  static int32_t getCaptureBossDP(int32_t level);
  static int64_t getCaptureBossLevelupByCoin(int32_t level);
  // Won: a share of the location's dp (at least 1); lost: minus a share of
  // the player's own team defence power.
  static int32_t getCaptureAttackScoreByDP(bool isWin, int32_t dp);
  static int32_t getCaptureRewardTime() { return 21600; }
  static int32_t getCaptureAttackTime() { return 3600; }
  // Random seconds until a location resets (draws from the shared random source).
  static int32_t getCaptureLocationResetTime(int32_t dp);
  static int32_t getCaptureLocationPlayerResetTime(int32_t dp);
  // A defender missing from the table has 100 hit points and 10 attack.
  static double getCaptureDefenderHp(int32_t defender, int32_t level);
  static double getCaptureDefenderAttack(int32_t defender, int32_t level);
  static double getCaptureSuperDefenderHp(int32_t level);
  static double getCaptureSuperDefenderAttack(int32_t level);

  // ---- texts and lists ----------------------------------------------------------

  // "+ 5", "+ 0", "- 7".
  static std::string IntToScoreFormatString(int32_t value);
  // "3,1,2"; an empty list gives "".
  static std::string IntListToString(const std::vector<int32_t>& list);
  // One entry per ","-separated piece; a piece that is no int reads 0.
  static std::vector<int32_t> StringToIntList(const std::string& text);

  // The keys ordered by their values (by themselves for ByKey): ascending for
  // Lower, descending for Higher, equal values in reverse input order; the
  // inputs stay unchanged. A value list shorter than the keys is logged and
  // the keys come back in their input order.
  static std::vector<int32_t> SortingDictionaryByKey(const std::vector<int32_t>& keys, SortingLayer layer);
  static std::vector<int32_t> SortingDictionaryByIntValue(const std::vector<int32_t>& keys,
                                                          const std::vector<int32_t>& values, SortingLayer layer);
  static std::vector<int32_t> SortingDictionaryByLongValue(const std::vector<int32_t>& keys,
                                                           const std::vector<int64_t>& values, SortingLayer layer);
  static std::vector<int32_t> SortingDictionaryByDoubleValue(const std::vector<int32_t>& keys,
                                                             const std::vector<double>& values, SortingLayer layer);
};

}  // namespace game
