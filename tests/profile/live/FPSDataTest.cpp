// The shooter builder: a new profile's content, the start-up refresh, and
// the first-launch road that saves only the completed profile.
#include <gtest/gtest.h>

#include <filesystem>

#include "LiveFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/device/SaveStore.h"
#include "profile/UserKey.h"

namespace game {
namespace {

using testing::LiveState;

// Checks what a newly built shooter profile holds, what a later refresh may change in it and when
// it first reaches the disk. Most tests start from FilledProfile and compare its weapon and
// vehicle records with the rows of VelkDatabase. RefreshProfile copies table stats into the
// records again and adds missing setting rows, but leaves levels and existing settings alone. The
// last test walks the launch path instead: a failed load, a new profile, the fill, the city build
// that saves it, and then a second start from the file.
class ShooterBuilder : public LiveState {};

TEST_F(ShooterBuilder, NewProfileHoldsEveryOwnedThingSlotShopAndTown) {
  UserProfile& up = FilledProfile();
  EXPECT_EQ(up.getUserCoins(), 60);
  EXPECT_EQ(up.getUserCurrentFloor(), 1);
  // The exact match holds only while the clock gives the same tick here as it gave during the
  // build.
  EXPECT_EQ(up.getUserGameID(), platform::Clock::NowTicks());
  EXPECT_EQ(up.getUserValueKey().size(), 30u);

  const auto& weapons = *up.getUserWeaponMap();
  ASSERT_EQ(weapons.size(), 60u);
  int owned = 0, withAmount = 0;
  for (const auto& [id, w] : weapons) {
    // A new player owns weapon 1 and every id from 1000 up; the other records exist at level 0.
    EXPECT_EQ(w->getLevel(), (id == 1 || id >= 1000) ? 1 : 0) << id;
    owned += w->getLevel() == 1;
    withAmount += w->getAmount() != 0;
    EXPECT_EQ(w->getDamageBase(), VelkDatabase::GetWeaponInfo(id)->getDamageBase());
  }
  // Weapon 1 plus the 30 ids from 1000 up. Those 30 include the 12 cars, because the weapon map
  // has a record for every table row.
  EXPECT_EQ(owned, 31);
  EXPECT_EQ(withAmount, 1);
  EXPECT_EQ(weapons.at(1001)->getAmount(), 5);

  const auto& cars = *up.getUserVehicleMap();
  ASSERT_EQ(cars.size(), 12u);
  // Cars have separate records in this map: 4002 is at level 1 in the weapon map but at level 0
  // here. Code that asks whether a car is owned gets a different answer from each map.
  for (const auto& [id, c] : cars) EXPECT_EQ(c->getLevel(), id == 4001 ? 1 : 0) << id;

  const auto& slots = *up.getUserEquiped();
  EXPECT_EQ(slots.size(), 3u);
  // These compare pointers, not contents. A slot shares the record held in the map, so a change of
  // level made through one is seen through the other.
  EXPECT_EQ(slots.at(1), weapons.at(1));
  EXPECT_EQ(slots.at(5), weapons.at(1006));
  // The car slot takes its record from the vehicle map.
  EXPECT_EQ(slots.at(UserKey::Car_EquipPos_Id), cars.at(4001));

  ASSERT_EQ(up.getUserShopMap()->size(), 7u);
  for (const auto& [id, s] : *up.getUserShopMap()) {
    EXPECT_EQ(s->getId(), id);
    EXPECT_EQ(s->getLevel(), 1);
  }

  const auto& towns = *up.getUserCityMap();
  ASSERT_EQ(towns.size(), 10u);
  // Unlock levels do not rise with the town id: town 8 opens at 25, before town 7 at 30.
  EXPECT_EQ(towns.at(7)->getUnlockLevel(), 30);
  EXPECT_EQ(towns.at(8)->getUnlockLevel(), 25);
  const UserCity& first = *towns.at(1);
  EXPECT_EQ(first.getBuildingMap()->at(0)->getLevel(), 0);
  for (int k = 1; k < 5; ++k) {
    // Town buildings use the shop record with other meanings: the build status holds the slot
    // number, purchased holds the town id, and the finish time holds an amount set per town, 50
    // for town 1 and 250 for town 10.
    const UserShop& b = *first.getBuildingMap()->at(k);
    EXPECT_EQ(b.getLevel(), -2);
    EXPECT_EQ(b.getBuildStatus(), k);
    EXPECT_EQ(b.getPurchased(), 1);
    EXPECT_EQ(b.getFinishTime(), 50);
  }
  EXPECT_EQ(towns.at(10)->getBuildingMap()->at(3)->getFinishTime(), 250);
  // Only the first mission slot of town 1 starts at 0; every other slot in the ten towns starts at
  // -999. The text is the town id and the slot number joined by an underscore.
  EXPECT_EQ(first.getMissionMap()->at(0)->getIntValue(), 0);
  EXPECT_EQ(first.getMissionMap()->at(0)->getStringValue(), "1_0");
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(first.getMissionMap()->at(k)->getIntValue(), -999);
    EXPECT_EQ(first.getMissionMap()->at(k)->getStringValue(), "1_" + std::to_string(k));
  }
  EXPECT_EQ(towns.at(3)->getMissionMap()->at(2)->getStringValue(), "3_2");
  EXPECT_EQ(towns.at(3)->getMissionMap()->at(0)->getIntValue(), -999);
}

TEST_F(ShooterBuilder, NewProfileHoldsExactlyTheShooterSettingRows) {
  UserProfile& up = FilledProfile();
  const auto& s = *up.getUserSettingMap();
  EXPECT_EQ(s.size(), 86u);
  struct Row {
    int32_t id, intValue;
    double doubleValue;
  } rows[] = {{100, 0, 10}, {302, 1, 1}, {301, 1, 1}, {303, 0, 0.5}, {702, 1, 0}, {511, 1, 0},
              {512, 1, 0}, {807, 807, 0}, {1212, 1212, 0}, {610, 610, 0}, {620, 620, 0}, {523, 0, 0}};
  for (const Row& r : rows) {
    // Asserting here stops the test with the id in the message, before at() would throw on a
    // missing row.
    ASSERT_TRUE(s.contains(r.id)) << r.id;
    EXPECT_EQ(s.at(r.id)->getIntValue(), r.intValue) << r.id;
    EXPECT_EQ(s.at(r.id)->getDoubleValue(), r.doubleValue) << r.id;
    // The row's own id stays 0, so a setting can be identified only by its map key.
    EXPECT_EQ(s.at(r.id)->getId(), 0) << r.id;
  }
  // The groups end at 807 and 1212; these are the first ids past them.
  EXPECT_FALSE(s.contains(808));
  EXPECT_FALSE(s.contains(1213));
  EXPECT_GE(s.at(UserKey::MissionRandFlag)->getIntValue(), 1);
}

// Every row, in the order the refresh adds them, with its values.
TEST_F(ShooterBuilder, NewProfileSettingRowsInOrderWithTheirValues) {
  struct Row {
    int32_t id, intValue;
    double doubleValue;
  };
  // The order is part of the check: 302 comes before 301 and 404 before 402. The setting map must
  // therefore keep its rows in the order they were added, and a container sorted by key would
  // fail.
  std::vector<Row> expected = {
      {100, 0, 10}, {101, 0, 0}, {201, 0, 0}, {202, 0, 0}, {203, 0, 0}, {302, 1, 1},   {301, 1, 1}, {303, 0, 0.5},
      {304, 0, 0},  {401, 0, 0}, {404, 0, 0}, {403, 0, 0}, {402, 0, 0}, {501, 0, 0},   {502, 0, 0}, {503, 0, 0},
      {504, 0, 0},  {505, 0, 0}, {601, 0, 0}, {602, 0, 0}, {603, 0, 0}, {700, 0, 0},   {701, 0, 0}, {702, 1, 0},
  };
  for (int32_t base : {800, 900, 1000, 1100})
    for (int32_t id = base; id <= base + 7; ++id) expected.push_back({id, id, 0});
  for (int32_t id = 1200; id <= 1212; ++id) expected.push_back({id, id, 0});
  for (int32_t id = 610; id <= 620; ++id) expected.push_back({id, id, 0});
  expected.push_back({511, 1, 0});
  expected.push_back({512, 1, 0});
  expected.push_back({513, -1, 0});  // a random draw
  for (int32_t id : {522, 521, 523}) expected.push_back({id, 0, 0});

  const auto& s = *FilledProfile().getUserSettingMap();
  // The list has 24 single rows, 4 groups of 8, then 13, 11, 2, 1 and 3 rows, 86 in all. Equal
  // sizes also keep the index in the loop below inside the list.
  ASSERT_EQ(s.size(), expected.size());
  size_t i = 0;
  for (const auto& [id, row] : s) {
    // The index moves on here, so the position printed by the next check counts from 1.
    const Row& e = expected[i++];
    EXPECT_EQ(id, e.id) << i;
    // The negative value marks the random row, whose number cannot be known; its lower bound is
    // checked after the loop.
    if (e.intValue >= 0) {
      EXPECT_EQ(row->getIntValue(), e.intValue) << id;
    }
    EXPECT_EQ(row->getDoubleValue(), e.doubleValue) << id;
    EXPECT_EQ(row->getId(), 0) << id;
    EXPECT_EQ(row->getStringValue(), "") << id;
    EXPECT_EQ(row->getLongValue(), 0) << id;
  }
  EXPECT_GE(s.at(UserKey::MissionRandFlag)->getIntValue(), 1);
}

// The ten towns, their buildings and mission slots, the seven shops and the
// equip slots, field by field and in order.
TEST_F(ShooterBuilder, NewProfileTownsShopsAndSlotsInOrder) {
  UserProfile& up = FilledProfile();
  struct Town {
    int32_t id, unlockLevel, income;
  } towns[] = {{1, 0, 50},   {2, 4, 70},   {3, 8, 100},  {4, 12, 120}, {5, 15, 150},
               {6, 20, 150}, {7, 30, 180}, {8, 25, 200}, {9, 40, 225}, {10, 50, 250}};
  const auto& cities = *up.getUserCityMap();
  ASSERT_EQ(cities.size(), 10u);
  // The iterator moves in step with the array of towns. It cannot run past the end, because the
  // map was just found to hold ten entries.
  auto it = cities.begin();
  for (const Town& t : towns) {
    ASSERT_EQ(it->first, t.id);
    const UserCity& c = *it->second;
    ++it;
    EXPECT_EQ(c.getId(), t.id);
    EXPECT_EQ(c.getUnlockLevel(), t.unlockLevel) << t.id;
    EXPECT_EQ(c.getRegionId(), t.id);
    EXPECT_EQ(c.getBossKilled(), 0);
    EXPECT_EQ(c.getIndex(), 0);
    EXPECT_EQ(c.getType(), 0);
    EXPECT_EQ(c.getLevel(), 0);
    EXPECT_TRUE(c.getWaitMissionMap()->empty());
    EXPECT_TRUE(c.getCitySetting()->empty());
    int32_t k = 0;
    ASSERT_EQ(c.getBuildingMap()->size(), 5u);
    for (const auto& [key, b] : *c.getBuildingMap()) {
      EXPECT_EQ(key, k);
      EXPECT_EQ(b->getId(), k);
      EXPECT_EQ(b->getBuildStatus(), k);
      EXPECT_EQ(b->getPurchased(), t.id);
      EXPECT_EQ(b->getStoredCoin(), 0);
      EXPECT_EQ(b->getFinishTime(), t.income) << t.id;
      // The first building of a town starts at level 0 and the other four at -2, in every town and
      // not only in the first.
      EXPECT_EQ(b->getLevel(), k == 0 ? 0 : -2);
      EXPECT_TRUE(b->getProduceQueue()->empty());
      ++k;
    }
    k = 0;
    ASSERT_EQ(c.getMissionMap()->size(), 4u);
    for (const auto& [key, m] : *c.getMissionMap()) {
      EXPECT_EQ(key, k);
      // The condition covers both comparisons, so 0 is expected for slot 0 of town 1 alone.
      EXPECT_EQ(m->getIntValue(), t.id == 1 && k == 0 ? 0 : -999);
      EXPECT_EQ(m->getStringValue(), std::to_string(t.id) + "_" + std::to_string(k));
      EXPECT_EQ(m->getId(), 0);
      EXPECT_EQ(m->getDoubleValue(), 0);
      EXPECT_EQ(m->getLongValue(), 0);
      ++k;
    }
  }

  int32_t shop = 0;
  for (const auto& [key, s] : *up.getUserShopMap()) {
    EXPECT_EQ(key, shop);
    EXPECT_EQ(s->getId(), shop);
    EXPECT_EQ(s->getLevel(), 1);
    EXPECT_EQ(s->getBuildStatus(), 0);
    EXPECT_EQ(s->getPurchased(), 0);
    EXPECT_EQ(s->getStoredCoin(), 0);
    EXPECT_EQ(s->getFinishTime(), 0);
    EXPECT_TRUE(s->getProduceQueue()->empty());
    ++shop;
  }
  // The loop compares keys with a running count, so this total confirms ids 0 to 6 without a gap.
  EXPECT_EQ(shop, 7);

  std::vector<int32_t> slots;
  for (const auto& [key, w] : *up.getUserEquiped()) slots.push_back(key);
  EXPECT_EQ(slots, (std::vector<int32_t>{1, 5, UserKey::Car_EquipPos_Id}));
}

// Owned records take sixteen table fields; prices, upgrade costs and times
// stay at the record's defaults, at the build and at every refresh.
TEST_F(ShooterBuilder, OwnedRecordsCopyOnlyTheSixteenTableFields) {
  UserProfile& up = FilledProfile();
  std::vector<int32_t> tableOrder, ownedOrder, carOrder;
  for (const auto& [key, row] : VelkDatabase::WeaponInformationMap) {
    tableOrder.push_back(key);
    // Cars are the table rows with ids from 4000 to 4998; the vehicle map must hold exactly these,
    // in table order.
    if (key >= 4000 && key <= 4998) carOrder.push_back(key);
  }
  for (const auto& [key, w] : *up.getUserWeaponMap()) ownedOrder.push_back(key);
  EXPECT_EQ(ownedOrder, tableOrder);
  ownedOrder.clear();
  for (const auto& [key, w] : *up.getUserVehicleMap()) ownedOrder.push_back(key);
  EXPECT_EQ(ownedOrder, carOrder);

  // A wrong unlock cost is planted so that the refresh has to copy it from the table again.
  // Checking after the refresh also shows that it does not fill in the fields left at their
  // defaults.
  up.getUserWeaponMap()->at(1001)->setUnlockCost(-1);
  FPSData::RefreshProfile();
  for (const auto* map : {up.getUserWeaponMap().get(), up.getUserVehicleMap().get()}) {
    for (const auto& [key, w] : *map) {
      const UserWeaponInfo& row = *VelkDatabase::GetWeaponInfo(key);
      EXPECT_EQ(w->getId(), row.getId());
      EXPECT_EQ(w->getType(), row.getType()) << key;
      EXPECT_EQ(w->getGunType(), row.getGunType()) << key;
      EXPECT_EQ(w->getIndex(), row.getIndex()) << key;
      EXPECT_EQ(w->getUnlockLevel(), row.getUnlockLevel()) << key;
      EXPECT_EQ(w->getSpreadSpeed(), row.getSpreadSpeed()) << key;
      EXPECT_EQ(w->getSpreadCoolDown(), row.getSpreadCoolDown()) << key;
      EXPECT_EQ(w->getSpreadMaxEffect(), row.getSpreadMaxEffect()) << key;
      EXPECT_EQ(w->getMaxBullet(), row.getMaxBullet()) << key;
      EXPECT_EQ(w->getShotInterval(), row.getShotInterval()) << key;
      EXPECT_EQ(w->getDamageBase(), row.getDamageBase()) << key;
      EXPECT_EQ(w->getDamageFactor(), row.getDamageFactor()) << key;
      EXPECT_EQ(w->getShotRange(), row.getShotRange()) << key;
      EXPECT_EQ(w->getReloadTime(), row.getReloadTime()) << key;
      EXPECT_EQ(w->getUnlockCost(), row.getUnlockCost()) << key;
      EXPECT_EQ(w->getCurrenyType(), row.getCurrenyType()) << key;
      // From here on the fields are not copied from the table, so code that needs an upgrade cost
      // or a price cannot take it from the owned record.
      EXPECT_EQ(w->getUpgradeCost(), 0) << key;
      EXPECT_EQ(w->getUpgradeIns(), 0) << key;
      EXPECT_EQ(w->getUpgradeFactor(), 0) << key;
      EXPECT_EQ(w->getPrice(), 0) << key;
      EXPECT_EQ(w->getCurrencyPrice(), 0) << key;
      EXPECT_EQ(w->getUpTimeBase(), 0) << key;
      EXPECT_EQ(w->getUpTimeIns(), 0) << key;
      EXPECT_EQ(w->getUpTimeFactor(), 0) << key;
      EXPECT_EQ(w->getQuality(), 0) << key;
      EXPECT_TRUE(w->getIsNewItem()) << key;
      EXPECT_FALSE(w->getIsAppear()) << key;
    }
  }
  // The table does have an upgrade cost for 1001, so the zeros checked above come from not copying
  // the field and not from an empty table.
  EXPECT_NE(VelkDatabase::GetWeaponInfo(1001)->getUpgradeCost(), 0);
}

TEST_F(ShooterBuilder, RefreshKeepsThePlayersStateAndRecopiesTableStats) {
  UserProfile& up = FilledProfile();
  // The test keeps this pointer across the refresh. Reading the restored damage through it shows
  // that the refresh changes the record in place, which the equip slots rely on because they share
  // records with the maps.
  auto gun = up.getUserWeaponMap()->at(101);
  gun->setLevel(4);
  gun->setDamageBase(1);
  up.getUserWeaponMap()->at(1)->setShotRange(15);
  up.getUserVehicleMap()->at(4003)->setDamageFactor(-7);
  up.getUserVehicleMap()->at(4003)->setLevel(2);
  up.getUserSettingMap()->at(UserKey::SoundOption_Id)->setIntValue(0);
  // Two rows are removed to stand for a profile saved without them; the refresh must add both
  // again.
  up.getUserSettingMap()->erase(UserKey::MissionRandFlag);
  up.getUserSettingMap()->erase(UserKey::Profile_Killed);

  FPSData::RefreshProfile();
  EXPECT_EQ(gun->getLevel(), 4);
  EXPECT_EQ(gun->getAmount(), 0);
  EXPECT_EQ(gun->getDamageBase(), VelkDatabase::GetWeaponInfo(101)->getDamageBase());
  EXPECT_EQ(up.getUserWeaponMap()->at(1)->getShotRange(), VelkDatabase::GetWeaponInfo(1)->getShotRange());
  EXPECT_EQ(up.getUserVehicleMap()->at(4003)->getDamageFactor(), VelkDatabase::GetWeaponInfo(4003)->getDamageFactor());
  EXPECT_EQ(up.getUserVehicleMap()->at(4003)->getLevel(), 2);
  // The player's own 0 stays, since the refresh adds missing setting rows and does not reset those
  // already there.
  EXPECT_EQ(up.getUserSettingMap()->at(UserKey::SoundOption_Id)->getIntValue(), 0);
  ASSERT_TRUE(up.getUserSettingMap()->contains(UserKey::Profile_Killed));
  ASSERT_TRUE(up.getUserSettingMap()->contains(UserKey::MissionRandFlag));
  int32_t flag = up.getUserSettingMap()->at(UserKey::MissionRandFlag)->getIntValue();
  EXPECT_GE(flag, 1);

  // A second refresh must leave the serialized profile byte for byte the same. This also means
  // that the random flag is drawn only when its row is missing, not at each start.
  auto before = StaticHelper::UserProfileToByteArray();
  FPSData::RefreshProfile();
  EXPECT_EQ(StaticHelper::UserProfileToByteArray(), before);
  EXPECT_EQ(up.getUserSettingMap()->at(UserKey::MissionRandFlag)->getIntValue(), flag);
}

TEST_F(ShooterBuilder, RefreshSkipsAndLogsAWeaponTheTableLacks) {
  UserProfile& up = FilledProfile();
  auto stray = std::make_shared<UserWeapon>();
  stray->setId(9999);
  stray->setLevel(3);
  stray->setDamageBase(42);
  up.getUserWeaponMap()->emplace(9999, stray);
  // The wrong damage of this car must be put right by the same refresh, so a weapon without a
  // table row may not end the work on the other records.
  up.getUserVehicleMap()->at(4002)->setDamageBase(-1);
  EXPECT_NO_THROW(FPSData::RefreshProfile());
  EXPECT_TRUE(LoggedError("9999"));
  EXPECT_EQ(stray->getDamageBase(), 42);
  EXPECT_EQ(stray->getLevel(), 3);
  EXPECT_EQ(up.getUserVehicleMap()->at(4002)->getDamageBase(), VelkDatabase::GetWeaponInfo(4002)->getDamageBase());
}

// The first launch saves only the completed profile: the fill and the city
// build come before the first file write.
TEST_F(ShooterBuilder, FirstLaunchSavesOnlyTheCompletedProfile) {
  platform::SceneObject::Create("SaveDataManager").Add<SaveDataManager>();
  // The folder holds no save yet, so loading fails and the path for a new profile begins.
  ASSERT_FALSE(StaticHelper::LoadUserProfile_Locally());
  StaticHelper::CreateNewProfile();
  FPSData::OpenNewProfile();
  // Waiting first makes the next check reliable: a write still under way could otherwise create
  // the file just after the test looked for it.
  SaveDataManager::WaitForWriters();
  EXPECT_FALSE(std::filesystem::exists(folder.File("savedGames")));
  // The city build adds its part to the filled profile and brings about the first write, so the
  // file cannot hold a half-built profile.
  GameData::LoadSave();
  SaveDataManager::WaitForWriters();

  // Dropping the profile in memory makes sure that everything checked below was read from the
  // file.
  StaticHelper::staticDataDictionary.clear();
  ASSERT_TRUE(StaticHelper::LoadUserProfile_Locally());
  UserProfile& loaded = *StaticHelper::GetUserProfile();
  EXPECT_EQ(loaded.getUserCoins(), 60);
  EXPECT_EQ(loaded.getUserWeaponMap()->size(), 60u);
  // One gun and twenty buddies come from the city build, while the coins and the 60 weapons come
  // from the shooter fill. Finding both shows that the file was written after the two steps.
  EXPECT_EQ(loaded.getUserGunMap()->size(), 1u);
  EXPECT_EQ(loaded.getUserBuddyMap()->size(), 20u);

  // The second start: refresh, then the build over the loaded maps.
  FPSData::RefreshProfile();
  GameData::LoadSave();
  EXPECT_EQ(GameData::localCurrentGun()->getId(), loaded.getUserCurrentGun());
  // Building over loaded maps must keep the gun that is there; a second start that added another
  // would make this 2.
  EXPECT_EQ(GameData::localGunMap->size(), 1u);
  EXPECT_EQ(loaded.getUserAssetEquipmentUID(), 3);
}

}  // namespace
}  // namespace game
