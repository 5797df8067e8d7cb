// The one table builder: rows typed from a record's columns fill exactly
// those fields, in row order, keyed by the first column.
#include <gtest/gtest.h>

#include <string>

#include "tables/CityDatabase.h"
#include "tables/TableRow.h"
#include "tables/shooter/StageEnemyFactor.h"
#include "tables/shooter/UserWeaponInfo.h"

namespace game {
namespace {

TEST(TableRow, SheetColumnsFillTheirFieldsAndTheFirstGivesTheKey) {
  // Keys out of order: the map keeps the rows' order, not the keys'.
  constexpr TableRow<StageEnemyFactor, &StageEnemyFactor::CareerSheetColumns> rows[] = {
      {7, 2.5, 2, 0, 0.5},
      {3, 1, 2, 0, 1},
  };
  IntMap<StageEnemyFactor> map;
  BuildTable(map, "careers", rows);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.begin()->first, 7);
  const StageEnemyFactor& legend = *map.begin()->second;
  EXPECT_EQ(legend.getId(), 0);  // no column feeds it
  EXPECT_EQ(legend.getCareer(), 7);
  EXPECT_EQ(legend.getBaseHp(), 2.5);
  EXPECT_EQ(legend.getBaseAspd(), 0.5);
  EXPECT_EQ(legend.getVehHP(), 0.0);
  // Every record has a map of its own, never one shared between rows.
  EXPECT_TRUE(legend.getExtraSetting()->empty());
  EXPECT_NE(legend.getExtraSetting(), map.at(3)->getExtraSetting());
}

TEST(TableRow, FullRowsFollowTheFieldOrderAndTheSheetOrderMayDiffer) {
  constexpr TableRow<CityDatabase> cities[] = {{4, 1, 400004, 70002, "Boss_X", 2, 3, 1, true, "Weapon_9"}};
  IntMap<CityDatabase> cityMap;
  BuildTable(cityMap, "cities", cities);
  EXPECT_EQ(cityMap.at(4)->toString(), "4140000470002Boss_X231TrueWeapon_9");

  // The weapon sheet gives type before index; fields hold index before type.
  constexpr TableRow<UserWeaponInfo, &UserWeaponInfo::SheetColumns> weapons[] = {
      {101, 5, 1, 12, 0, 0.1, 1, 5, 30, 0.07, 4, 0.3, 30, 0, 1.6, 10, 60, 45, 0.2, 0, 0, 300, 150, 0},
  };
  IntMap<UserWeaponInfo> weaponMap;
  BuildTable(weaponMap, "weapons", weapons);
  const UserWeaponInfo& w = *weaponMap.at(101);
  EXPECT_EQ(w.getType(), 5);
  EXPECT_EQ(w.getGunType(), 1);
  EXPECT_EQ(w.getIndex(), 12);
  EXPECT_EQ(w.getSpreadSpeed(), 0.1);
  EXPECT_EQ(w.getSpreadCoolDown(), 1.0);
  EXPECT_EQ(w.getMaxBullet(), 30);
  EXPECT_EQ(w.getUpTimeIns(), 150.0);
  EXPECT_TRUE(w.getIsNewItem());  // not a sheet column: keeps its default
}

TEST(TableRow, ARepeatedKeyNamesTheMapAndKeepsTheRowsBeforeIt) {
  constexpr TableRow<StageEnemyFactor, &StageEnemyFactor::PlayerSheetColumns> rows[] = {
      {1, 30, 10}, {2, 50, 11}, {1, 70, 12}};
  IntMap<StageEnemyFactor> map;
  try {
    BuildTable(map, "levels", rows);
    ADD_FAILURE() << "no error";
  } catch (const DuplicateKeyError& e) {
    EXPECT_EQ(std::string(e.what()), "levels: key 1 added twice");
  }
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(1)->getBaseHp(), 30.0);
}

}  // namespace
}  // namespace game
