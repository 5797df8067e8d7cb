// The city rule book: combat, rewards, costs, floors and the capture contest,
// as tables of cases over a new player's live state.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "CityFixture.h"
#include "profile/UserBuddy.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"

namespace game {
namespace {

using testing::CityState;

// Adds nothing to the fixture; it only gives these tests a group name of their own.
class FormulaTest : public CityState {};

// ---- combat -------------------------------------------------------------------------

TEST_F(FormulaTest, RealDamageByCounterFactor) {
  struct Case {
    double damage, defense;
    int32_t countType;
    double expected;
  };
  // Damage is damage / (damage + defense) x damage x factor, lifted to at least 1. The minimum
  // comes after the factor: 100 against 100 is 50, x 0.01 = 0.5, then 1. The factor is kept as a
  // float, so the -2 case widens 0.1f; a plain 0.1 would differ by more than the comparison
  // allows.
  const Case cases[] = {
      {10, 0, 0, 10},          // no defence
      {1, 1, 0, 1},            // 0.5 lifted to the minimum
      {100, 100, -1, 1},       // 0.5 after the factor 0.01
      {100, 0, 7, 100},        // outside the table: factor 1
      {100, 0, 1, 150},
      {100, 0, 2, 200},
      {100, 0, -2, 100 * static_cast<double>(0.1f)},
      {300, 100, 0, 225},      // 300 / 400 x 300
      {0, 0, 0, 1},            // nothing against nothing: the minimum, not NaN
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Formula::getRealDamage(c.damage, c.defense, c.countType), c.expected)
        << c.damage << " vs " << c.defense << " type " << c.countType;
}

TEST_F(FormulaTest, EnemyAbilitiesGrowWithTheFloor) {
  SetFloor(1);
  // Compared exactly, so the expected value has to be the float widened to double, not the literal
  // 2.3.
  EXPECT_EQ(Formula::getEnemyAbility(AbilityType::Hp), static_cast<double>(2.3f));
  EXPECT_EQ(Formula::getEnemyAbility(AbilityType::Attack), static_cast<double>(1.55f));
  EXPECT_EQ(Formula::getEnemyAbility(AbilityType::BossDefense), static_cast<double>(1.7f));
  SetFloor(10);
  EXPECT_EQ(Formula::getEnemyAbility(AbilityType::Hp), 41.0);
  EXPECT_EQ(Formula::getEnemyAbility(AbilityType::Attack), 11.0);
  EXPECT_EQ(Formula::getEnemyAbility(AbilityType::BossDefense), 26.0);
  for (int32_t f : {1, 10, 77}) {
    SetFloor(f);
    // Ordinary enemies have no defence on any of these floors; only BossDefense gives one. A value
    // outside the enum also gives 0.
    EXPECT_EQ(Formula::getEnemyAbility(AbilityType::Defense), 0.0);
    EXPECT_EQ(Formula::getEnemyAbility(static_cast<AbilityType>(9)), 0.0);
  }
}

TEST_F(FormulaTest, PlayerAndEquipmentValuesByLevel) {
  EXPECT_EQ(Formula::getPlayerMaxHpByLevel(1), 53);
  // Cut, not rounded: 230.88 gives 230. Equipment values below are rounded instead, 19.95 giving
  // 20, so the two must not share a conversion.
  EXPECT_EQ(Formula::getPlayerMaxHpByLevel(10), 230);  // (2 x 10 + 10)^1.6 = 230.88
  struct Case {
    int32_t type, level, expected;
  };
  // The value is (level + 1) to a power set by the type, so level 0 gives 1 for type 0. Types
  // without a power, such as 3 and 7, give 0 at every level tried.
  const Case cases[] = {
      {0, 0, 1},   {0, 9, 20},  // 10^1.3 = 19.95
      {1, 9, 25},  // 10^1.4 = 25.12
      {2, 9, 14},  // 10^1.15 = 14.13
      {3, 9, 0},   {3, 0, 0},  {7, 9, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Formula::getEquipmentValueByLevel(c.type, c.level), c.expected) << c.type << " at " << c.level;
  // The overload for the enum must agree with the one for the plain number 0.
  EXPECT_EQ(Formula::getEquipmentValueByLevel(EquipmentType::Gun, 9), 20);
}

TEST_F(FormulaTest, BuddyStatsTakeTheLevelOnceAndTheDefenceTwice) {
  // This is the level's bonus alone, level - 1. The first argument is not added in: 500 at level 1
  // gives 0.
  EXPECT_EQ(Formula::getBuddyAbilityByLevel(500, 1), 0);
  EXPECT_EQ(Formula::getBuddyAbilityByLevel(0, 11), 10);

  const BuddyDatabase& row = *GameDatabase::GetBuddy(3);
  BuddyClass lv1 = Formula::getBuddyClass(3);
  EXPECT_EQ(lv1.id, 3);
  EXPECT_EQ(lv1.level, 1);
  EXPECT_EQ(lv1.weaponIndex, row.getGunType());
  EXPECT_EQ(lv1.hp, row.getBaseHp());
  EXPECT_EQ(lv1.attack, row.getBaseAttack());
  EXPECT_EQ(lv1.defense, row.getBaseDefense());

  // Level 11 gives a bonus of 10. Hp and attack get it once. baseDefense already includes it,
  // unlike baseAttack, and defense adds it again, which makes 20. Code that reads the base fields
  // must allow for this difference.
  GameData::localBuddyMap->at(3)->setLevel(11);
  BuddyClass lv11 = Formula::getBuddyClass(3);
  EXPECT_EQ(lv11.hp, row.getBaseHp() + 10);
  EXPECT_EQ(lv11.attack, row.getBaseAttack() + 10);
  EXPECT_EQ(lv11.baseAttack, row.getBaseAttack());
  EXPECT_EQ(lv11.extraAttack, 10);
  EXPECT_EQ(lv11.baseDefense, row.getBaseDefense() + 10);
  EXPECT_EQ(lv11.defense, row.getBaseDefense() + 20);

  // An unknown id throws instead of returning an empty buddy, so callers must pass one that
  // exists.
  EXPECT_THROW(Formula::getBuddyClass(999), std::out_of_range);
}

TEST_F(FormulaTest, GeometryAndColourHelpers) {
  EXPECT_EQ(Formula::FixVector3YPosition({1, 2, 3}, 9), platform::Vec3(1, 9, 3));
  EXPECT_EQ(Formula::FixVector3ZPosition({1, 2, 3}, 9), platform::Vec3(1, 2, 9));
  EXPECT_EQ(Formula::ChangeSpriteAlphaColor({0.1f, 0.2f, 0.3f, 1}, 0.5f), platform::Color(0.1f, 0.2f, 0.3f, 0.5f));
  // A constant, whatever the floor or the seed.
  EXPECT_EQ(Formula::getRandomNumberOfEnemy(), 5);
}

// ---- experience and coin rewards ------------------------------------------------------

TEST_F(FormulaTest, NextLevelExperience) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 6}, {2, 11}, {10, 360}, {50, 21502}, {119, 196180}};
  for (auto [level, expected] : cases) {
    // The formula takes no argument and reads the live level, so it has to be set before each
    // call.
    SetLevel(level);
    EXPECT_EQ(Formula::getCharacterNextLevelExp(), expected) << level;
  }
}

TEST_F(FormulaTest, RewardsWithoutABattleAreTheirBases) {
  SetFloor(10);
  EXPECT_EQ(Formula::getFinishedShopTargetCoin(), 17);
  EXPECT_EQ(Formula::getKilledShopExp(), 3);
  EXPECT_EQ(Formula::getKilledHumanTargetCoin(), 10);
  // Police experience is the boss value x 1.5, here 45 from 30. The video offer is 50 times the
  // shop and human coins together: (17 + 10) x 50 = 1350.
  EXPECT_EQ(Formula::getKilledBossExp(), 30);
  EXPECT_EQ(Formula::getKilledPoliceExp(), 45);
  EXPECT_EQ(Formula::getVideoOfferCoin(), 1350);
  // The step falls on multiples of five: the values fit floor / 5 + 1 in whole numbers, so 4 still
  // gives 1 and 5 gives 2.
  for (int32_t f = 1; f <= 4; ++f) {
    SetFloor(f);
    EXPECT_EQ(Formula::getKilledShopExp(), 1) << f;
  }
  SetFloor(5);
  EXPECT_EQ(Formula::getKilledShopExp(), 2);
}

TEST_F(FormulaTest, BonusesRaiseTheRewards) {
  SetFloor(10);
  // Bonuses() also creates the battle, and the bonuses count only once there is one.
  Bonuses()._equipmentBonus.coinBonus = 40;  // with the first car's 10 per cent: 0.5
  EXPECT_EQ(Formula::getFinishedShopTargetCoin(), 25);  // 17 + floor(8.5)
  EXPECT_EQ(Formula::getKilledHumanTargetCoin(), 15);
  // Built from the raised coins, so the bonus enters once through each part and is not applied
  // again to the sum.
  EXPECT_EQ(Formula::getVideoOfferCoin(), (25 + 15) * 50);
  Bonuses()._equipmentBonus.coinBonus = -10;  // cancels the car's bonus
  EXPECT_EQ(Formula::getKilledHumanTargetCoin(), 10);
  GameData::localBonusPotionTimeMap->at(1)->setIntValue(60);  // an experience potion runs: 200 per cent
  EXPECT_EQ(Formula::getKilledBossExp(), 90);     // 30 + 60
  // The bonus counts twice here. Police experience starts from the boss value that already has it,
  // 90, and then adds 200 per cent again: 135 + 270 = 405. Applied once it would be 135.
  EXPECT_EQ(Formula::getKilledPoliceExp(), 405);  // floor(90 x 1.5) = 135, + 270
  EXPECT_EQ(Formula::getKilledShopExp(), 9);      // 3 + 6
}

TEST_F(FormulaTest, TravelBackToTheFirstCity) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {2, 1}, {10, 19}, {100, 1684}};
  for (auto [floor, expected] : cases) {
    SetFloor(floor);
    // Read without a battle, so these are the bare points before any room adds its share.
    EXPECT_EQ(Formula::getReturnStartCityTravelPoint(), expected) << floor;
  }
  SetFloor(10);
  // A special-point tower room: level x 10, plus 5 with a buddy assigned.
  Bonuses();
  // Any room will do, so the first in the map is set up: unlocked, with item 8, and -1 for no
  // buddy.
  auto& room = *GameData::localTowerMap->begin()->second;
  room.setHasUnlocked(true);
  room.setItemId(8);
  room.setLevel(5);
  room.setAssignId(-1);
  // Level 5 gives 50 per cent of 19. The sum 28.5 is a tie and goes to the even 28; rounding
  // halves up would give 29.
  EXPECT_EQ(Formula::getReturnStartCityTravelPoint(), 28);  // 19 + 9.5, halves to even
  room.setLevel(2);
  // 0 is a valid buddy id, so only -1 may count as unassigned. The share is 2 x 10 + 5 = 25 per
  // cent, 4.75 points.
  room.setAssignId(0);
  EXPECT_EQ(Formula::getReturnStartCityTravelPoint(), 24);  // 23.75
}

// ---- costs and caps ---------------------------------------------------------------------

TEST_F(FormulaTest, CostsAndCaps) {
  struct Case {
    const char* name;
    int64_t actual, expected;
  };
  // One equipment level costs (level + 1)^1.8, cut to a whole number: level 9 gives 10^1.8 = 63.1,
  // so 63. Level -1 gives 0. The price for ten adds up ten prices that are already cut, 3 + 7 + 12
  // + ... + 74 = 329 for levels 1 to 10. The cases at 511 and 512, and ten levels from 505, check
  // that the price runs on smoothly there. The equipment cap is 50 x (quality + 1), and a re-roll
  // costs 5 more each time.
  const Case cases[] = {
      {"equipment level 1", Formula::getUpEquipmentLevelCoinCount(1), 3},
      {"equipment level 9", Formula::getUpEquipmentLevelCoinCount(9), 63},
      {"equipment level 49", Formula::getUpEquipmentLevelCoinCount(49), 1143},
      {"ten equipment levels from 1", Formula::getUpEquipment10LevelCoinCount(1), 329},
      {"equipment level -1", Formula::getUpEquipmentLevelCoinCount(-1), 0},
      {"equipment level 511", Formula::getUpEquipmentLevelCoinCount(511), 75281},
      {"equipment level 512", Formula::getUpEquipmentLevelCoinCount(512), 75545},
      {"equipment level 1000", Formula::getUpEquipmentLevelCoinCount(1000), 251640},
      {"ten equipment levels from 505", Formula::getUpEquipment10LevelCoinCount(505), 748856},
      {"buddy level 1", Formula::getUpBuddyLevelCoinCount(1), 5},
      {"buddy level 9", Formula::getUpBuddyLevelCoinCount(9), 316},
      {"equipment cap quality 0", Formula::getEquipmentMaxLevel(0), 50},
      {"equipment cap quality 8", Formula::getEquipmentMaxLevel(8), 450},
      {"buddy cap", Formula::getBuddyMaxLevel(5), 100},
      {"sell level 7", Formula::getSellEquipmentCoin(7), 14},
      {"first re-roll", Formula::getResetEquipmentBonusByDiamond(0), 5},
      {"third re-roll", Formula::getResetEquipmentBonusByDiamond(2), 15},
      {"respawn after no death", Formula::getRespawningDiamondCount(0), 5},
      {"respawn after one death", Formula::getRespawningDiamondCount(1), 10},
      {"paid spin", Formula::getSpinWheelByDiamond(), 20},
      {"underground room", Formula::getUndergroundPurchaseRoomBySpecialPoint(2), 35},
      {"underground floor points", Formula::getUndergroundPurchaseFloorBySpecialPoint(1), 60},
      {"underground floor coins", Formula::getUndergroundPurchaseFloorByCoin(1), 1620},
      {"tower room", Formula::getTowerCreateRoomBySpecialPoint(1), 20},
      {"tower floor points", Formula::getTowerPurchaseFloorBySpecialPoint(1), 5},
      {"tower floor coins", Formula::getTowerPurchaseFloorByCoin(1), 100},
      {"tower room level 3", Formula::getTowerLevelUpBySpecialPoint(3), 60},
  };
  // The name is the only clue to which row failed, so it should stay unique.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// ---- cities and floors ---------------------------------------------------------------------

TEST_F(FormulaTest, BossFloorsAndCityFolding) {
  // Multiples of three are boss floors, but only above zero: 0 and -3 are not.
  for (int32_t day : {0, 1, 2, 4, -3}) EXPECT_FALSE(Formula::getIsBossStage(day)) << day;
  for (int32_t day : {3, 6, 99}) EXPECT_TRUE(Formula::getIsBossStage(day)) << day;

  // Values fold by the remainder of 9, so 9 and 27 start again at 0. A negative value keeps its
  // sign, as with the C++ remainder, and must not be used as an index.
  const std::pair<int32_t, int32_t> folded[] = {{0, 0}, {8, 8}, {9, 0}, {10, 1}, {27, 0}, {-4, -4}};
  for (auto [value, expected] : folded) EXPECT_EQ(Formula::getCurrentCityLevelFloor(value), expected) << value;

  // The tables hold 90 floors counted from 1, so the fold is (value - 1) % 90 + 1. A plain
  // remainder would turn 90 and 180 into 0.
  const std::pair<int32_t, int32_t> table[] = {{1, 1}, {90, 90}, {91, 1}, {95, 5}, {180, 90}, {181, 1}};
  for (auto [value, expected] : table) EXPECT_EQ(Formula::getDatabaseCurrentFloor(value), expected) << value;
  EXPECT_FALSE(Formula::IsMaxFloor());
  EXPECT_EQ(Formula::getNextFloorTargetCount(), 3);
}

TEST_F(FormulaTest, CityOfTheCurrentFloor) {
  struct Case {
    int32_t floor;
    bool switchFloor;
    int32_t city, tableFloor, tableCity;
  };
  // A city has nine floors, so its number is (floor - 1) / 9 + 1: floor 19 is in city 3. The city
  // number keeps growing past floor 90, while the table floor and table city start over: 95 is
  // city 11 but table floor 5 in table city 1. The switch floor is the first of each city, hence
  // 1, 10, 19, 91 and 181.
  const Case cases[] = {
      {1, true, 1, 1, 1},     {9, false, 1, 9, 1},     {10, true, 2, 10, 2},  {11, false, 2, 11, 2},
      {19, true, 3, 19, 3},   {90, false, 10, 90, 10}, {91, true, 11, 1, 1},  {95, false, 11, 5, 1},
      {181, true, 21, 1, 1},
  };
  for (const Case& c : cases) {
    SetFloor(c.floor);
    EXPECT_EQ(Formula::getIsSwitchCityFloor(), c.switchFloor) << c.floor;
    EXPECT_EQ(Formula::getCurrentCityIndex(), c.city) << c.floor;
    EXPECT_EQ(Formula::getDatabaseCurrentFloor(), c.tableFloor) << c.floor;
    EXPECT_EQ(Formula::getDatabaseCurrentFloorIndex(), c.tableCity) << c.floor;
    EXPECT_EQ(Formula::getCityModelIndex(), c.tableCity) << c.floor;
  }
}

// ---- capture contest ---------------------------------------------------------------------------

TEST_F(FormulaTest, CaptureBossAndScores) {
  // The dp is (3 x level)^1.3, rounded: 30^1.3 = 83.2 gives 83 and 300^1.3 = 1660.6 gives 1661.
  const std::pair<int32_t, int32_t> dp[] = {{1, 4}, {10, 83}, {100, 1661}};
  for (auto [level, expected] : dp) EXPECT_EQ(Formula::getCaptureBossDP(level), expected) << level;
  EXPECT_EQ(Formula::getCaptureBossLevelupByCoin(1), 12);
  EXPECT_EQ(Formula::getCaptureBossLevelupByCoin(10), 309);
  EXPECT_EQ(Formula::getCaptureSuperDefenderHp(10), 83 * 50.0);
  EXPECT_EQ(Formula::getCaptureSuperDefenderAttack(10), 83 * 1.1);

  // A win scores at least 1, even against a dp of 0.
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(true, 0), 1);
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(true, 100), 3);
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(true, 1000), 25);
  // Lost: a share of the player's own team, here the boss alone.
  for (auto& [slot, member] : *GameData::localCaptureDefenderTeamMap) member->setAssignId(-1);
  int32_t team = GameData::TotalCaptureTeamDp();
  EXPECT_EQ(team, Formula::getCaptureBossDP(GameData::captureBossLevel()));
  // A loss costs the team's dp / 100, rounded up. The second argument plays no part when lost:
  // 5000 still costs 1 for this small team.
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(false, 5000), -1);
  GameData::AddCaptureBossLevel(24);  // level 25: dp round(75^1.3) = 274
  EXPECT_EQ(GameData::TotalCaptureTeamDp(), 274);
  // 274 / 100 = 2.74, rounded up to 3.
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(false, 0), -3);
  // A team of exactly 250: boss level 1 (dp 4) and defender 0 at level 82 (3 each).
  GameData::AddCaptureBossLevel(1 - GameData::captureBossLevel());
  GameData::localCaptureDefenderTeamMap->begin()->second->setAssignId(0);
  GameData::localCaptureDefenderMap->at(0)->setLevel(82);
  // Asserted, not just expected: the score below tests the rounding only if the team has exactly
  // this dp. 82 x 3 + 4 = 250, and 2.5 tells rounding up from rounding halves to even, which would
  // give 2.
  ASSERT_EQ(GameData::TotalCaptureTeamDp(), 250);
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(false, 250), -3);  // ceil(2.5)
  // 100 exactly costs 1, one more costs 2: boss 4 with defender 0 at 32, then
  // defender 0 at 27 and defender 1 at 2 (81 + 16).
  GameData::localCaptureDefenderMap->at(0)->setLevel(32);
  // 32 x 3 + 4 = 100.
  ASSERT_EQ(GameData::TotalCaptureTeamDp(), 100);
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(false, 0), -1);
  GameData::localCaptureDefenderMap->at(0)->setLevel(27);
  GameData::localCaptureDefenderMap->at(1)->setLevel(2);
  // The second slot takes defender 1, whose two levels give 16. The team is then 4 + 81 + 16 =
  // 101, just over the step.
  std::next(GameData::localCaptureDefenderTeamMap->begin())->second->setAssignId(1);
  ASSERT_EQ(GameData::TotalCaptureTeamDp(), 101);
  EXPECT_EQ(Formula::getCaptureAttackScoreByDP(false, 0), -2);
  EXPECT_EQ(Formula::getCaptureRewardTime(), 21600);
  EXPECT_EQ(Formula::getCaptureAttackTime(), 3600);
}

TEST_F(FormulaTest, CaptureResetTimesStayInTheirRanges) {
  struct Case {
    bool player;
    int32_t dp, lo, hi;  // [lo, hi)
  };
  // For a location not held by the player the upper end is 7200 + dp, held at 10800: 5000 would
  // give 12200. For the player's own, the cases fit 1800 + 3 x dp up to 1800 + 6 x dp, with limits
  // of 86400 and 172800: 100 gives 2100 to 2400.
  const Case cases[] = {
      {false, 0, 3600, 7200}, {false, 100, 3600, 7300}, {false, 5000, 3600, 10800},
      {true, 100, 2100, 2400}, {true, 40000, 86400, 172800},
  };
  for (const Case& c : cases) {
    std::set<int32_t> seen;
    for (int i = 0; i < 4000; ++i) {
      int32_t t = c.player ? Formula::getCaptureLocationPlayerResetTime(c.dp) : Formula::getCaptureLocationResetTime(c.dp);
      ASSERT_GE(t, c.lo) << c.dp;
      ASSERT_LT(t, c.hi) << c.dp;
      seen.insert(t);
    }
    // The narrowest range has 300 values, so more than 100 different ones shows that the time is
    // drawn and not fixed.
    EXPECT_GT(seen.size(), 100u) << c.dp;
  }
  // With a dp of 0 both ends of the range are 1800, so nothing is left to draw and the result is
  // that number.
  EXPECT_EQ(Formula::getCaptureLocationPlayerResetTime(0), 1800);
}

TEST_F(FormulaTest, CaptureDefenders) {
  const CaptureDefenderDatabase& row = *GameDatabase::GetCaptureDefender(0);
  EXPECT_EQ(Formula::getCaptureDefenderHp(0, 3), row.getBaseHp() * 3.0);
  // Attack grows by half the base per level above the first: level 3 gives 1 + 2 x 0.5 = 2 times
  // the base. Hp is simply the base x level.
  EXPECT_EQ(Formula::getCaptureDefenderAttack(0, 3), row.getBaseAttack() * 2.0);
  // The sum is done in float and then widened, in the same order as the formula, because the
  // comparison is exact.
  EXPECT_EQ(Formula::getCaptureDefenderAttack(0, 2),
            static_cast<double>(row.getBaseAttack() + row.getBaseAttack() * 0.5f));
  // Changing the row shows that hp is read from the table at each call: 40 x 3 = 120.
  GameDatabase::captureDefenderMap.at(1)->setBaseHp(40);
  EXPECT_EQ(Formula::getCaptureDefenderHp(1, 3), 120.0);
  for (int32_t level : {1, 3, 20}) {
    // An unknown id does not throw here, unlike with buddies. It gives 100 hp and 10 attack, and
    // the level no longer matters.
    EXPECT_EQ(Formula::getCaptureDefenderHp(-5, level), 100.0);
    EXPECT_EQ(Formula::getCaptureDefenderAttack(9999, level), 10.0);
  }
}

// ---- texts and lists ------------------------------------------------------------------------------

TEST_F(FormulaTest, ScoreTextsAndCommaLists) {
  EXPECT_EQ(Formula::IntToScoreFormatString(5), "+ 5");
  EXPECT_EQ(Formula::IntToScoreFormatString(0), "+ 0");
  EXPECT_EQ(Formula::IntToScoreFormatString(-7), "- 7");
  // The positive form of this value does not fit in 32 bits, so the number has to be widened
  // before its sign is dropped.
  EXPECT_EQ(Formula::IntToScoreFormatString(INT32_MIN), "- 2147483648");

  EXPECT_EQ(Formula::IntListToString({3, -1, 12}), "3,-1,12");
  EXPECT_EQ(Formula::IntListToString({}), "");
  // A piece that is empty or not a number becomes 0 and keeps its place, so positions stay
  // aligned. A comma at the end therefore adds a 0.
  EXPECT_EQ(Formula::StringToIntList("3,,x,12"), (std::vector<int32_t>{3, 0, 0, 12}));
  // An empty text gives one 0, not an empty list, so an empty list does not survive the round trip
  // through IntListToString.
  EXPECT_EQ(Formula::StringToIntList(""), (std::vector<int32_t>{0}));
  EXPECT_EQ(Formula::StringToIntList("-1,-1,7,"), (std::vector<int32_t>{-1, -1, 7, 0}));
  EXPECT_EQ(Formula::StringToIntList(Formula::IntListToString({4, 5, 6})), (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(FormulaTest, SortingKeysByValues) {
  const std::vector<int32_t> keys = {10, 11, 12, 13, 14};
  const std::vector<int32_t> ints = {3, 1, 2, 1, 3};
  // Keys with equal values come out in reverse input order: 11 and 13 both have 1, and 13 goes
  // first.
  EXPECT_EQ(Formula::SortingDictionaryByIntValue(keys, ints, SortingLayer::Lower),
            (std::vector<int32_t>{13, 11, 12, 14, 10}));
  // Ties are reversed in this direction too, 14 before 10, so the result is not simply the Lower
  // list turned round.
  EXPECT_EQ(Formula::SortingDictionaryByIntValue(keys, ints, SortingLayer::Higher),
            (std::vector<int32_t>{14, 10, 12, 13, 11}));
  const std::vector<int64_t> longs(ints.begin(), ints.end());
  EXPECT_EQ(Formula::SortingDictionaryByLongValue(keys, longs, SortingLayer::Lower),
            (std::vector<int32_t>{13, 11, 12, 14, 10}));
  // The sixth value, 77, has no key and is ignored, although it is the highest.
  const std::vector<double> doubles = {0.5, -2.0, 9.25, 0.5, 1.0, 77.0};  // longer than the keys
  EXPECT_EQ(Formula::SortingDictionaryByDoubleValue(keys, doubles, SortingLayer::Higher),
            (std::vector<int32_t>{12, 14, 13, 10, 11}));
  EXPECT_EQ(Formula::SortingDictionaryByKey({5, 9, 1, 7}, SortingLayer::Lower), (std::vector<int32_t>{1, 5, 7, 9}));
  EXPECT_EQ(Formula::SortingDictionaryByKey({5, 9, 1, 7}, SortingLayer::Higher), (std::vector<int32_t>{9, 7, 5, 1}));
  // A direction outside the enum leaves the keys in their input order.
  EXPECT_EQ(Formula::SortingDictionaryByKey({5, 9, 1}, static_cast<SortingLayer>(4)), (std::vector<int32_t>{5, 9, 1}));
  EXPECT_TRUE(Formula::SortingDictionaryByKey({}, SortingLayer::Lower).empty());

  // With fewer values than keys nothing is sorted: the keys come back as given and an error is
  // logged.
  EXPECT_EQ(Formula::SortingDictionaryByIntValue(keys, {1, 2}, SortingLayer::Lower), keys);
  EXPECT_TRUE(LoggedError("values for 5 keys"));
}

}  // namespace
}  // namespace game
