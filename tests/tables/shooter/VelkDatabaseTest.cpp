// The shooter table store: built once, five complete tables walked in builder
// order, rows value for value, stage group keys, strict lookups naming the table.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "rules/NpcStrength.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

// Collects the keys as the map is walked. IntMap keeps insertion order, so comparing the result
// with a list checks the order in which the builder added the rows as well as which keys exist.
template <class T>
std::vector<int32_t> Keys(const IntMap<T>& map) {
  std::vector<int32_t> keys;
  for (const auto& [key, row] : map) keys.push_back(key);
  return keys;
}

// Expands inclusive ranges into one key list: {1, 8} gives eight keys, and a single key such as
// -1000 is written as a range that starts and ends on itself.
std::vector<int32_t> Runs(std::initializer_list<std::pair<int32_t, int32_t>> runs) {
  std::vector<int32_t> keys;
  for (auto [from, to] : runs) {
    for (int32_t k = from; k <= to; ++k) keys.push_back(k);
  }
  return keys;
}

// Has to be the first use of VelkDatabase in its process. The tables are static and nothing here
// resets them, so an earlier Init would already have made HasInit true and filled the maps.
TEST(VelkDatabase, InitBuildsFiveTablesInBuilderOrder) {
  EXPECT_FALSE(VelkDatabase::HasInit());
  EXPECT_TRUE(VelkDatabase::WeaponInformationMap.empty());
  VelkDatabase::Init();
  EXPECT_TRUE(VelkDatabase::HasInit());
  // Init leaves StageDrama alone; InitMap is the call that fills it.
  EXPECT_TRUE(VelkDatabase::StageDrama.empty());

  EXPECT_EQ(Keys(VelkDatabase::WeaponInformationMap),
            Runs({{1, 8}, {101, 108}, {201, 207}, {301, 307}, {1001, 1006}, {2001, 2004}, {3001, 3008}, {4001, 4012}}));
  // The negative keys sit between the runs where the builder adds them, so sorting the table would
  // fail here. The runs add up to 62 rows. The reward table also has 62, but its -3000 row follows
  // 20, where this one follows 19.
  EXPECT_EQ(Keys(VelkDatabase::StageFactorInformationMap),
            Runs({{-9999, -9999}, {1, 5}, {-1000, -1000}, {6, 13}, {-2000, -2000}, {14, 19}, {-3000, -3000}, {20, 58}}));
  EXPECT_EQ(Keys(VelkDatabase::CareerFactorInformationMap), Runs({{1, 9}}));
  EXPECT_EQ(Keys(VelkDatabase::StageRewardInformationMap),
            Runs({{-110, -110}, {1, 5}, {-1000, -1000}, {6, 13}, {-2000, -2000}, {14, 20}, {-3000, -3000}, {21, 58}}));
  EXPECT_EQ(Keys(VelkDatabase::PlayerInformationMap), Runs({{1, 100}}));

  for (const auto& [key, r] : VelkDatabase::WeaponInformationMap) EXPECT_EQ(r->getId(), key);
  for (const auto& [key, r] : VelkDatabase::StageFactorInformationMap) EXPECT_EQ(r->getId(), key);
  for (const auto& [key, r] : VelkDatabase::StageRewardInformationMap) EXPECT_EQ(r->getId(), key);
  for (const auto& [key, r] : VelkDatabase::PlayerInformationMap) EXPECT_EQ(r->getId(), key);
  // Career rows are keyed by their career column. No column feeds the id, so it stays 0 and the
  // key check used for the other tables cannot apply.
  for (const auto& [key, r] : VelkDatabase::CareerFactorInformationMap) {
    EXPECT_EQ(r->getCareer(), key);
    EXPECT_EQ(r->getId(), 0);
  }
}

// Init may be called repeatedly, which is why the other tests here can each start with it. The
// lookups are compared as pointers, so a second Init that rebuilt the tables with equal values
// would still fail.
TEST(VelkDatabase, SecondInitKeepsTheSameRowsAndInitMapTouchesNoTable) {
  VelkDatabase::Init();
  auto gun = VelkDatabase::GetWeaponInfo(1);
  auto level = VelkDatabase::GetPlayerInfo(100);
  VelkDatabase::Init();
  EXPECT_EQ(VelkDatabase::WeaponInformationMap.size(), 60u);
  EXPECT_EQ(VelkDatabase::GetWeaponInfo(1), gun);
  EXPECT_EQ(VelkDatabase::GetPlayerInfo(100), level);

  VelkDatabase::InitMap();
  EXPECT_EQ(VelkDatabase::StageDrama, (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(VelkDatabase::StageFactorInformationMap.size(), 62u);
}

// The keys lie just outside a run or in a gap: careers end at 9, so 0 and 10 both miss, and weapon
// 9 falls between 8 and 101. Key -35 is what StageGroupKey makes of stage -110, which shows that
// the reward row stored under -110 is not reached through the group key.
TEST(VelkDatabase, StrictLookupNamesTableAndKey) {
  VelkDatabase::Init();
  struct Case {
    std::function<void()> lookup;
    std::string text;
  };
  const Case cases[] = {
      {[] { VelkDatabase::GetCareerFactor(0); }, "CareerFactorInformationMap: no entry for key 0"},
      {[] { VelkDatabase::GetCareerFactor(10); }, "CareerFactorInformationMap: no entry for key 10"},
      {[] { VelkDatabase::GetPlayerInfo(0); }, "PlayerInformationMap: no entry for key 0"},
      {[] { VelkDatabase::GetPlayerInfo(101); }, "PlayerInformationMap: no entry for key 101"},
      {[] { VelkDatabase::GetWeaponInfo(9); }, "WeaponInformationMap: no entry for key 9"},
      {[] { VelkDatabase::GetWeaponInfo(4013); }, "WeaponInformationMap: no entry for key 4013"},
      {[] { VelkDatabase::GetStageFactor(59); }, "StageFactorInformationMap: no entry for key 59"},
      {[] { VelkDatabase::GetStageReward(-35); }, "StageRewardInformationMap: no entry for key -35"},
  };
  for (const auto& c : cases) {
    try {
      // A lookup that returns normally runs into the failure below; an exception other than
      // out_of_range leaves the loop and fails the whole test.
      c.lookup();
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
  // A failed lookup must not leave an entry behind, as a map's operator[] would, so the sizes are
  // checked again after the misses.
  EXPECT_EQ(VelkDatabase::WeaponInformationMap.size(), 60u);
  EXPECT_EQ(VelkDatabase::CareerFactorInformationMap.size(), 9u);
}

TEST(VelkDatabase, StageGroupKeyTruncatesTowardZero) {
  // The pairs follow stage / 3 + 1 in integer division, three stages to a key: 59 / 3 + 1 = 20 and
  // 60 / 3 + 1 = 21. Division drops the fraction toward zero, so -1 gives 0 + 1 = 1 and -110 gives
  // -36 + 1 = -35; rounding down would give 0 and -36.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1},   {1, 1},     {2, 1},      {3, 2},       {5, 2},
                                               {59, 20}, {60, 21},   {171, 58},   {173, 58},    {174, 59},
                                               {-1, 1},  {-2, 1},    {-110, -35}, {-1000, -332}};
  for (auto [stage, key] : cases) EXPECT_EQ(VelkDatabase::StageGroupKey(stage), key) << stage;
}

TEST(VelkDatabase, StageFactorKeyRaisesNegativeStagesToRowOne) {
  VelkDatabase::Init();
  // Stage -3 is the first whose group key drops below 1 (-1 + 1 = 0) and so has to be raised.
  // There is no matching limit at the top: 174 gives 59, one past the last factor row, and the
  // strict lookup throws for it.
  const std::pair<int32_t, int32_t> cases[] = {{-110, 1}, {-1000, 1}, {-3, 1}, {-2, 1},
                                               {0, 1},    {3, 2},     {173, 58}, {174, 59}};
  for (auto [stage, key] : cases) EXPECT_EQ(VelkDatabase::StageFactorKey(stage), key) << stage;
  // Every stage the game builds below 0 has a row to play on.
  for (int32_t stage = -120; stage < 0; ++stage)
    EXPECT_TRUE(VelkDatabase::StageFactorInformationMap.count(VelkDatabase::StageFactorKey(stage))) << stage;
}

// The 24 columns in the builder's (and the sheet's) order.
using WeaponColumns = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double, int32_t,
                                 double, double, double, double, int32_t, double, double, double, double, double,
                                 double, double, double, double, double>;

// Flattens a record so that a whole row is compared at once. The order has to match the literals
// in the test below: many neighbours share a type, so swapping two getters still compiles. Doubles
// are compared exactly, without a tolerance.
WeaponColumns Columns(const UserWeaponInfo& r) {
  return {r.getId(),          r.getType(),          r.getGunType(),       r.getIndex(),          r.getUnlockLevel(),
          r.getSpreadSpeed(), r.getSpreadCoolDown(), r.getSpreadMaxEffect(), r.getMaxBullet(),   r.getShotInterval(),
          r.getDamageBase(),  r.getDamageFactor(),  r.getShotRange(),     r.getCurrenyType(),    r.getReloadTime(),
          r.getUnlockCost(),  r.getUpgradeCost(),   r.getUpgradeIns(),    r.getUpgradeFactor(),  r.getPrice(),
          r.getCurrencyPrice(), r.getUpTimeBase(),  r.getUpTimeIns(),     r.getUpTimeFactor()};
}

TEST(VelkDatabase, WeaponRows) {
  VelkDatabase::Init();
  // Samples from each of the eight id runs, among them the first weapon (1) and the last (4012).
  const WeaponColumns rows[] = {
      {1, 0, 0, 0, 0, 0.35, 1.5, 2, 12, 0.16, 8, 0.5, 30, 0, 1.2, 10, 50, 40, 0.2, 0, 0, 300, 150, 0},
      {8, 0, 0, 12, 999999, 0.45, 1.5, 2.2, 10, 0.18, 10, 0.6, 30, 0, 1.2, 100, 50, 40, 0.2, 0, 0, 300, 150, 0},
      {106, 0, 1, 13, 18, 0.15, 1, 7, 50, 0.06, 5, 0.4, 32, 1, 2, 60, 60, 45, 0.2, 0, 0, 300, 150, 0},
      {207, 0, 2, 13, 34, 1, 1.1, 8, 1, 1, 20, 0.5, 35, 0, 0.8, 3000, 80, 60, 0.25, 0, 0, 300, 150, 0},
      {306, 0, 3, 13, 25, 7, 1, 0, 7, 0.45, 9, 0.3, 28, 1, 3.3, 60, 90, 50, 0.22, 0, 0, 300, 150, 0},
      {1004, 1, 1, 3, 999999, 0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 9999, 0, 0, 0, 0, 0, 300, 150, 0},
      {1006, 1, 1, 5, 0, 0, 0, 0, 0, 0, 25, 1, 0, 0, 140, 9999, 50, 50, 0.5, 50, 0, 300, 150, 0},
      {2004, 2, 1, 3, 15, 0, 0, 0, 0, 0, 80, 4, 5, 0, 180, 500, 60, 35, 0.1, 200, 0, 300, 150, 0},
      {3002, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 25, 0, 0, 0, 25, 1, 0, 0, 0},
      {3007, 3, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 0, 0, 0, 5, 1, 0, 0, 0},
      {4003, 5, 3, 7, 20, 12, 15, 55, 8, 4, 90, 8, 5, 0, 0, 2000, 50, 40, 0.2, 0, 0, 300, 150, 0},
      {4012, 5, 9, 14, 999999, 32, 20, 60, 8, 8, 50, 4, 5, 0, 0, 0, 50, 40, 0.2, 0, 0, 300, 150, 0},
  };
  // The first column of the expected row is also the key it is looked up by.
  for (const auto& want : rows) EXPECT_EQ(Columns(*VelkDatabase::GetWeaponInfo(std::get<0>(want))), want);

  // Fields outside the 24 columns keep the record's defaults in every row.
  for (const auto& [key, r] : VelkDatabase::WeaponInformationMap) {
    // Adds the weapon's key to the failures below, which would otherwise not say which of the 60
    // rows broke.
    SCOPED_TRACE(key);
    EXPECT_EQ(r->getLevel(), 0);
    EXPECT_EQ(r->getAmount(), 0);
    EXPECT_EQ(r->getFinishTime(), 0);
    EXPECT_FALSE(r->getIsAppear());
    EXPECT_TRUE(r->getIsNewItem());
    EXPECT_TRUE(r->getWeaponSetting()->empty());
    // Weapons below 1000 carry no price, unlike 1006 with 50 or 2004 with 200. Of these, the run
    // 301 to 307 also has no maximum spread effect, where 207 has 8.
    if (key < 1000) {
      EXPECT_EQ(r->getPrice(), 0);
      if (key >= 301) {
        EXPECT_EQ(r->getSpreadMaxEffect(), 0);
      }
    }
  }
}

using FactorColumns = std::tuple<int32_t, int32_t, double, double, double, double, double, double, double, double,
                                 double, int32_t, double>;

// Covers the 13 plain columns. The extra setting map is not part of the tuple, so the row tests
// check it separately.
FactorColumns Columns(const StageEnemyFactor& r) {
  return {r.getId(),     r.getCareer(), r.getBaseHp(),  r.getBaseAtk(),    r.getBaseDef(),
          r.getBaseAspd(), r.getVehHP(), r.getVehDef(),  r.getBossHp(),     r.getVillHp(),
          r.getVillVehHp(), r.getCoinDrop(), r.getCoinValue()};
}

TEST(VelkDatabase, StageFactorRows) {
  VelkDatabase::Init();
  // Picks the four negative rows and rows close to where their values change: base health reaches
  // 3 at row 20 and falls back to 1 at row 21, the value row 58 still has.
  const FactorColumns rows[] = {
      {-9999, 0, 30, 2, 0, 1.25, 200, 0, 1000, 10, 60, 3, 1},
      {2, 0, 1.05, 2, 0, 1.25, 1.05, 0, 1000, 1, 1, 3, 1},
      {-1000, 0, 1.1, 2, 0, 1.25, 1.1, 0, 1000, 1, 1, 3, 1},
      {13, 0, 1.85, 2, 0, 1.25, 1.85, 0, 1000, 1.5, 1.25, 4, 1},
      {-2000, 0, 1.7, 2, 0, 1.25, 1.7, 0, 1000, 1, 1, 4, 1},
      {18, 0, 2.3, 3, 0, 1.25, 2.3, 0, 1000, 2, 1.6, 3, 2},
      {-3000, 0, 2.2, 3, 0, 1.25, 2.2, 0, 1000, 1, 1, 4, 1},
      {20, 0, 3, 3, 0, 1.25, 3, 0, 1000, 1, 1, 4, 1},
      {21, 0, 1, 2, 0, 1.25, 1, 0, 1000, 1, 1, 3, 1},
      {58, 0, 1, 2, 0, 1.25, 1, 0, 1000, 1, 1, 3, 1},
  };
  for (const auto& want : rows) EXPECT_EQ(Columns(*VelkDatabase::GetStageFactor(std::get<0>(want))), want);
  // The literal 2.3, not the 2.3000000000000003 that 2.10 + 0.05 * 4 gives.
  EXPECT_NE(VelkDatabase::GetStageFactor(18)->getBaseHp(), 2.10 + 0.05 * 4);
  // Vehicle health repeats base health in the stage rows, so a change to one column has to be made
  // in the other too. The base row is exempt because it holds 30 and 200.
  for (const auto& [key, r] : VelkDatabase::StageFactorInformationMap) {
    if (key != VelkDatabase::kBaseFactorKey) {
      EXPECT_EQ(r->getVehHP(), r->getBaseHp()) << key;
    }
    EXPECT_TRUE(r->getExtraSetting()->empty());
  }
}

TEST(VelkDatabase, CareerRowsFollowTheStrengthClasses) {
  VelkDatabase::Init();
  const FactorColumns rows[] = {
      {0, 1, 0.5, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},   {0, 2, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {0, 5, 1.5, 1.2, 0, 0.8, 0, 0, 0, 0, 0, 0, 0}, {0, 7, 2.5, 2, 0, 0.5, 0, 0, 0, 0, 0, 0, 0},
      {0, 9, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
  };
  // These rows have id 0, so the key comes from the second column, the career.
  for (const auto& want : rows) EXPECT_EQ(Columns(*VelkDatabase::GetCareerFactor(std::get<1>(want))), want);
  // The strength class is itself the table key: Leader is 5. The text is the 13 columns run
  // together: 0, 5, 1.5, 1.2, 0, 0.8 and seven zeros.
  EXPECT_EQ(VelkDatabase::GetCareerFactor(static_cast<int32_t>(NpcStrength::Leader))->toString(),
            "051.51.200.80000000");
  // Mob and HighWayRider match the first and last career keys, 1 and 9. Renumbering the enum would
  // silently pick other rows, or miss the table and throw.
  EXPECT_EQ(static_cast<int32_t>(NpcStrength::Mob), 1);
  EXPECT_EQ(static_cast<int32_t>(NpcStrength::HighWayRider), 9);
}

using RewardColumns = std::tuple<int32_t, int32_t, double, double, double, double, double, double, double, double,
                                 int32_t, double, int32_t, double, int32_t, int32_t, int32_t, int32_t, double, double,
                                 double, double, double>;

// Lists the 23 plain columns in the order of the expected rows; as with the other overloads, both
// have to change together.
RewardColumns Columns(const StageReward& r) {
  return {r.getId(),          r.getType(),          r.getFuelCost(),     r.getBaseCoin(),   r.getBaseExp(),
          r.getDiffEasy(),    r.getDiffNormal(),    r.getDiffHard(),     r.getDiffHell(),   r.getDiffImpossible(),
          r.getVillCoinDrop(), r.getVillCoinValue(), r.getVillCarCoinDrop(), r.getVillCarCoinValue(), r.getCityNo(),
          r.getCityAmount(),  r.getEnemyType(),     r.getEnemyAmount(),  r.getValue1(),     r.getValue2(),
          r.getValue3(),      r.getValue4(),        r.getValue5()};
}

TEST(VelkDatabase, StageRewardRows) {
  VelkDatabase::Init();
  // Rows -1000, -2000 and -3000 are the listed ones whose difficulty columns rise, 1, 1.5, 2, 4,
  // 6; the others hold 1 in all five. Rows on both sides of a change are included, such as 20 and
  // 21, where the fuel cost drops from 4 back to 2.
  const RewardColumns rows[] = {
      {-110, 0, 0, 100, 0, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {5, 0, 2, 50, 10, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {-1000, 0, 2, 80, 15, 1, 1.5, 2, 4, 6, 1, 1, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {6, 0, 3, 80, 15, 1, 1, 1, 1, 1, 1, 1, 4, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0},
      {-2000, 0, 3, 105, 20, 1, 1.5, 2, 4, 6, 1, 2, 3, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
      {14, 0, 4, 120, 20, 1, 1, 1, 1, 1, 1, 2, 3, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0},
      {20, 0, 4, 120, 20, 1, 1, 1, 1, 1, 1, 2, 3, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0},
      {-3000, 0, 4, 160, 30, 1, 1.5, 2, 4, 6, 1, 3, 4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0},
      {21, 0, 2, 50, 10, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {58, 0, 2, 50, 10, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& want : rows) EXPECT_EQ(Columns(*VelkDatabase::GetStageReward(std::get<0>(want))), want);

  // Stage numbers reach their group's row: fuel, coins and experience by range.
  const std::tuple<int32_t, double, double, double> stages[] = {
      {0, 2, 50, 10}, {14, 2, 50, 10}, {15, 3, 80, 15}, {38, 3, 80, 15},
      {39, 4, 120, 20}, {59, 4, 120, 20}, {60, 2, 50, 10}, {173, 2, 50, 10}};
  // The stages straddle the group borders: 14 / 3 + 1 = 5 is the last row costing 2 fuel and 15 /
  // 3 + 1 = 6 the first costing 3. Likewise 38 gives row 13 and 39 gives row 14, while 60 gives
  // row 21, where the low values start again.
  for (auto [stage, fuel, coin, exp] : stages) {
    const auto& r = VelkDatabase::GetStageReward(VelkDatabase::StageGroupKey(stage));
    EXPECT_EQ(std::tuple(r->getFuelCost(), r->getBaseCoin(), r->getBaseExp()), std::tuple(fuel, coin, exp))
        << stage;
  }
}

TEST(VelkDatabase, PlayerLevelRowsAtTheSeams) {
  VelkDatabase::Init();
  // The levels surround the points where the step changes. Health goes from 90 to 100 at level 5
  // and from 140 to 150 at level 10, but level 11 stays at 150.
  const std::pair<int32_t, double> hp[] = {{1, 30},   {4, 90},   {5, 100},  {9, 140},  {10, 150}, {11, 150},
                                           {23, 210}, {24, 220}, {47, 290}, {48, 300}, {67, 340}, {68, 350},
                                           {92, 390}, {93, 400}, {98, 400}, {99, 410}, {100, 410}};
  for (auto [level, value] : hp) EXPECT_EQ(VelkDatabase::GetPlayerInfo(level)->getBaseHp(), value) << level;
  // Player rows keep fuel in the base attack column, so that getter is the one to read here. Like
  // health, it repeats on some levels: 6 and 7 both give 15.
  const std::pair<int32_t, double> fuel[] = {{1, 10},  {2, 11},  {5, 14},  {6, 15},  {7, 15},
                                             {10, 17}, {15, 19}, {16, 20}, {24, 22}, {30, 24},
                                             {31, 25}, {50, 29}, {51, 30}, {75, 34}, {76, 35},
                                             {99, 38}, {100, 39}};
  for (auto [level, value] : fuel) EXPECT_EQ(VelkDatabase::GetPlayerInfo(level)->getBaseAtk(), value) << level;

  // Fills in the levels the samples skip: neither value may ever drop from one level to the next.
  // Equal neighbours are allowed, hence GE. This relies on the map being walked from level 1 to
  // 100, the order in which its rows were added.
  double lastHp = 0, lastFuel = 0;
  for (const auto& [level, r] : VelkDatabase::PlayerInformationMap) {
    EXPECT_GE(r->getBaseHp(), lastHp) << level;
    EXPECT_GE(r->getBaseAtk(), lastFuel) << level;
    lastHp = r->getBaseHp();
    lastFuel = r->getBaseAtk();
    // A player row is a StageEnemyFactor with three columns fed, level, health and fuel; the
    // remaining fields keep their zero defaults.
    EXPECT_EQ(r->getCareer(), 0);
    EXPECT_EQ(r->getBaseDef(), 0);
    EXPECT_EQ(r->getCoinValue(), 0);
  }
}

}  // namespace
}  // namespace game
