// The profile's records: sizes and defaults of each form, the whole profile's
// default bytes, round trips and the copy rules.
#include <gtest/gtest.h>

#include <vector>

#include "profile/UserBattleLog.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserMission.h"
#include "profile/UserProfile.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

// Returns just what the record's own serialize puts out, with nothing added, so the sizes checked
// below are those of the bare record.
template <class R>
Bytes Write(const R& record) {
  ByteWriter w;
  record.serialize(w);
  return w.Take();
}

// The record need not be fresh; one test reads into a town that already has entries. Bytes left
// over after the read are not noticed here, which is why the tests write the result again and
// compare.
template <class R>
void ReadInto(R& record, const Bytes& bytes) {
  ByteReader r(bytes);
  record.deserialize(r);
}

// Writes the lowest byte first: 20 in four bytes gives 20, 0, 0, 0. A count above 8 is allowed and
// pads with zeros, since shifting a 64-bit value by 64 or more is undefined. Runs of several
// fields can therefore share one call, but only when all of them are zero.
void PutLE(Bytes& out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(i < 8 ? static_cast<uint8_t>(v >> (8 * i)) : 0);
}

TEST(ProfileRecords, SizesOfTheCityAndTownForms) {
  UserItemEquipment item;
  item.setQuality(3);
  for (int slot = 0; slot < 3; ++slot) {
    auto e = std::make_shared<UserItemEquipmentType>();
    e->setId(slot);
    e->setSpecialtype(slot + 4);
    item.getSpecialEffectMap()->emplace(slot, e);
  }
  // The empty form takes 34 bytes. Each effect adds a 4-byte key and a 13-byte record, so three
  // give 34 + 3 * 17 = 85.
  EXPECT_EQ(Write(item).size(), 85u);
  EXPECT_EQ(Write(UserItemEquipment()).size(), 34u);
  EXPECT_EQ(Write(UserItemEquipmentType()).size(), 13u);
  EXPECT_EQ(Write(UserBuddy()).size(), 19u);
  EXPECT_EQ(Write(UserStock()).size(), 18u);
  EXPECT_EQ(Write(UserPlayerInfo()).size(), 26u);

  UserUnderground floor;
  for (int room = 0; room < 3; ++room) floor.getUserRoomMap()->emplace(room, std::make_shared<UserUnlockItem>());
  EXPECT_EQ(Write(floor).size(), 91u);

  UserCaptureLocation loc;
  loc.setPlayerName("name");
  loc.setTeamIds("0,-1,-1,-1");
  loc.setTeamLevels("1,1,1,1");
  loc.setEquipmentIds("0,0,0,0");
  // The four texts make up 4 + 10 + 7 + 7 = 28 of these bytes, so changing a sample text changes
  // the expected size.
  EXPECT_EQ(Write(loc).size(), 97u);
  UserBattleLog log;
  log.setName("Rex");
  EXPECT_EQ(Write(log).size(), 35u);
  // Fields are joined without separators and switches are spelled True or False, so this one
  // string pins both the order and the defaults.
  EXPECT_EQ(UserBattleLog().toString(), "00False10False0True");

  EXPECT_EQ(Write(UserMission()).size(), 13u);
  EXPECT_EQ(Write(UserShop()).size(), 37u);
  EXPECT_EQ(UserStock().getCurrentValue(), 20);
  EXPECT_TRUE(UserItemEquipment().getIsNewItem());
  EXPECT_TRUE(UserBuddy().getIsNew());
}

TEST(ProfileRecords, CityTextAndDeepCopy) {
  UserCity city;
  city.setId(2);
  city.setRegionId(2);
  city.setUnlockLevel(4);
  // One digit per field: the two 2s are the ids, the 4 is the unlock level and the rest are
  // untouched zeros.
  EXPECT_EQ(city.toString(), "2002040");

  auto building = std::make_shared<UserShop>();
  building->setLevel(1);
  auto job = std::make_shared<UserSetting>();
  job->setStringValue("Produce");
  building->getProduceQueue()->emplace(0, job);
  city.getBuildingMap()->emplace(0, building);
  auto slot = std::make_shared<UserSetting>();
  slot->setIntValue(-999);
  city.getMissionMap()->emplace(0, slot);

  UserCity copy;
  copy.copyFrom(&city);
  EXPECT_EQ(Write(copy), Write(city));
  // Changes the copy at two depths, the building and a job inside its queue. The test still holds
  // the original records, so a copy that shared either of them would fail the checks that follow.
  copy.getBuildingMap()->at(0)->setLevel(5);
  copy.getBuildingMap()->at(0)->getProduceQueue()->at(0)->setStringValue("Upgrade");
  EXPECT_EQ(building->getLevel(), 1);
  EXPECT_EQ(job->getStringValue(), "Produce");

  // Reading into a town in use leaves exactly the data's entries.
  UserCity target;
  // Neither this key nor building 4 occurs in the source city, whose waiting map is empty. Reading
  // must therefore clear a map even when the data holds no rows for it.
  target.getWaitMissionMap()->emplace(3, std::make_shared<UserSetting>());
  auto stale = std::make_shared<UserShop>();
  target.getBuildingMap()->emplace(4, stale);
  ReadInto(target, Write(city));
  EXPECT_EQ(Write(target), Write(city));
  EXPECT_TRUE(target.getWaitMissionMap()->empty());
  EXPECT_EQ(target.getBuildingMap()->count(4), 0u);
}

// The lines below follow the order in which the fields are written. A field added to the profile
// needs its bytes at the same place here, and the total of 260 has to grow with it.
TEST(ProfileRecords, DefaultProfileIsByteExact) {
  UserProfile p;
  Bytes expected = {0};
  PutLE(expected, 0, 8);  // userGameID
  // A text is its length in four bytes followed by its characters. The placeholder key has 20 of
  // them.
  PutLE(expected, 20, 4);
  for (char c : UserProfile::kPlaceholderValueKey) expected.push_back(static_cast<uint8_t>(c));
  // An empty map is only its row count, four zero bytes, and the same goes for the length of an
  // empty text.
  PutLE(expected, 0, 4);  // userValue
  PutLE(expected, 0, 4);  // userSettingMap
  PutLE(expected, 0, 8);  // userCreateAccountTime
  PutLE(expected, 0, 8);  // userCoins
  PutLE(expected, 0, 4);  // userDiamond
  PutLE(expected, 0, 4);  // userTalentValue
  PutLE(expected, 1, 4);  // userLevel
  PutLE(expected, 0, 4 * 3);  // userExp, userSkinIndex, userMaskIndex
  PutLE(expected, 0, 4 * 2);  // two empty texts
  for (int i = 0; i < 6; ++i) expected.push_back(1);  // six switches
  PutLE(expected, 0, 4 * 7);  // equipment uid .. current bag
  PutLE(expected, 0, 4 * 3);  // three maps
  PutLE(expected, 0, 4);      // userCurrentCar
  PutLE(expected, 0, 4 * 7);  // seven maps
  PutLE(expected, 0, 4 * 4);  // four countdowns
  PutLE(expected, 0, 4 * 4);  // four maps
  PutLE(expected, 0, 4 * 2);  // two notification times
  expected.push_back(1);      // userNewPlayer
  PutLE(expected, 0, 4);      // userPlayerInfoMap
  PutLE(expected, 0, 4 * 2);  // language, tutorial index
  PutLE(expected, 0, 4 * 10);  // the last ten maps
  // Checks the hand-made list itself first, so a slip in it is reported as a wrong size before the
  // contents are compared.
  ASSERT_EQ(expected.size(), 260u);
  EXPECT_EQ(Write(p), expected);
  // Maps and empty texts leave no trace in this string. In "00001000" the 1 is the level, after
  // creation time, coins, diamonds and talent value, and before experience and the two indexes.
  EXPECT_EQ(p.toString(),
            "0" + std::string(UserProfile::kPlaceholderValueKey) +
                "00001000TrueTrueTrueTrueTrueTrue0000000" "0" "0000" "00True00");
}

// Slots 1 and 100 share their records with the weapon and vehicle maps, which the two tests below
// depend on. The levels are the id modulo 7, so weapon 101 has level 3 and weapon 1001 has level
// 0.
std::shared_ptr<UserProfile> SampleProfile() {
  auto p = std::make_shared<UserProfile>();
  p->setUserGameID(638000000000000000);
  p->setUserValueKey("012345678012345678012345678012");
  p->setUserCoins(1234567890123);
  p->setUserDisplayName("Zo\xC3\xAB");
  p->setUserNewPlayer(false);
  for (int id : {1, 101, 1001}) {
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    w->setLevel(id % 7);
    p->getUserWeaponMap()->emplace(id, w);
  }
  auto car = std::make_shared<UserWeapon>();
  car->setId(4001);
  car->setType(5);
  p->getUserVehicleMap()->emplace(4001, car);
  p->getUserEquiped()->emplace(1, p->getUserWeaponMap()->at(101));
  p->getUserEquiped()->emplace(100, car);
  auto row = std::make_shared<UserSetting>();
  row->setDoubleValue(46000.25);
  p->getUserSettingMap()->emplace(101, row);
  auto city = std::make_shared<UserCity>();
  city->setId(1);
  city->getBuildingMap()->emplace(0, std::make_shared<UserShop>());
  p->getUserCityMap()->emplace(1, city);
  return p;
}

// Each equip slot is written out as a full record, so the sharing is lost on the way: the slot
// read back is a different object from weapon 101 but still carries its id.
TEST(ProfileRecords, CodecRoundTripGivesSlotsTheirOwnRecords) {
  auto p = SampleProfile();
  Bytes b = Write(*p);
  UserProfile back;
  ReadInto(back, b);
  EXPECT_EQ(Write(back), b);
  EXPECT_EQ(back.toString(), p->toString());
  ASSERT_EQ(back.getUserEquiped()->size(), 2u);
  EXPECT_NE(back.getUserEquiped()->at(1), back.getUserWeaponMap()->at(101));
  EXPECT_EQ(back.getUserEquiped()->at(1)->getId(), 101);
}

TEST(ProfileRecords, CopyFromIsDeepAndIgnoresOtherRecords) {
  auto p = SampleProfile();
  UserProfile copy;
  copy.copyFrom(p.get());
  EXPECT_EQ(Write(copy), Write(*p));
  // Copying splits slot and weapon just as reading does, so a later change to the weapon would not
  // reach the slot.
  EXPECT_NE(copy.getUserEquiped()->at(1), copy.getUserWeaponMap()->at(101));
  copy.getUserWeaponMap()->at(101)->setLevel(20);
  EXPECT_NE(p->getUserWeaponMap()->at(101)->getLevel(), 20);

  UserProfile untouched;
  untouched.setUserCoins(5);
  // copyFrom accepts a record of another type and then leaves the target as it was. The coins stay
  // 5, and the size stays 260 because coins take eight bytes whatever their value.
  UserCity other;
  untouched.copyFrom(&other);
  EXPECT_EQ(untouched.getUserCoins(), 5);
  EXPECT_EQ(Write(untouched).size(), 260u);
}

TEST(ProfileRecords, MapSetterStoresThatMapObject) {
  UserProfile p;
  auto map = NewIntMap<UserSetting>();
  p.setUserCountingMap(map);
  // The row is added after the setter ran, so it reaches the profile only if the map object itself
  // was stored and not its contents.
  map->emplace(3, std::make_shared<UserSetting>());
  EXPECT_EQ(p.getUserCountingMap(), map);
  // The map's row count is already part of the 260, so one row adds just its 4-byte key and a
  // 29-byte setting.
  EXPECT_EQ(Write(p).size(), 260u + 4 + 29);
  // The map set before held one row, so finding an empty one shows that null replaces the map and
  // does not keep the old one.
  p.setUserCountingMap(nullptr);  // never leaves the profile without a map
  ASSERT_NE(p.getUserCountingMap(), nullptr);
  EXPECT_TRUE(p.getUserCountingMap()->empty());
}

}  // namespace
}  // namespace game
