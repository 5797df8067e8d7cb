// Byte forms of the three shooter row records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "profile/UserWeapon.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

// Serializes one record into a writer of its own, so offsets in the result count from that
// record's first byte.
template <class R>
std::vector<uint8_t> Write(const R& record) {
  ByteWriter w;
  record.serialize(w);
  return w.Take();
}

TEST(ShooterRecordCodec, EmptyRecordsHaveTheirFixedSizes) {
  auto factor = Write(StageEnemyFactor());
  auto reward = Write(StageReward());
  auto weapon = Write(UserWeaponInfo());
  // Three int32 and ten double columns take 12 + 80 = 92 of the factor's 97 bytes; the reward's
  // eight and fifteen take 32 + 120 = 152 of its 157.
  EXPECT_EQ(factor.size(), 97u);
  EXPECT_EQ(reward.size(), 157u);
  ASSERT_EQ(weapon.size(), 231u);
  EXPECT_EQ(factor, std::vector<uint8_t>(97, 0));
  EXPECT_EQ(reward, std::vector<uint8_t>(157, 0));
  std::vector<uint8_t> expected(231, 0);
  expected[226] = 1;  // isNewItem
  EXPECT_EQ(weapon, expected);

  // One setting with an empty text adds its key and 29 bytes.
  StageReward withEntry;
  withEntry.getExtraSetting()->emplace(3, std::make_shared<UserSetting>());
  EXPECT_EQ(Write(withEntry).size(), 157u + 33);
}

// Pins positions, since the size checks cannot notice two fields of equal width changing places.
TEST(ShooterRecordCodec, FieldsLandAtTheirOffsets) {
  VelkDatabase::Init();
  auto bytes = Write(*VelkDatabase::GetWeaponInfo(1));
  auto at = [&](size_t offset, size_t n) { return std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + n); };
  EXPECT_EQ(at(1, 4), (std::vector<uint8_t>{0x01, 0, 0, 0}));
  // Doubles are little-endian IEEE 754: 1.5 is 0x3FF8000000000000, so F8 3F come last. The bytes
  // put cool-down before speed, the reverse of the weapon columns' order.
  EXPECT_EQ(at(33, 8), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));                 // spreadCoolDown 1.5
  EXPECT_EQ(at(41, 8), (std::vector<uint8_t>{0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0xD6, 0x3F}));  // spreadSpeed 0.35
  EXPECT_EQ(at(81, 4), (std::vector<uint8_t>{0x0C, 0, 0, 0}));                                  // maxBullet 12
  EXPECT_EQ(bytes[226], 1);

  StageReward reward;
  reward.setVillCoinDrop(7);
  reward.setVillCoinValue(1.5);
  auto r = Write(reward);
  int32_t drop = 0;
  double value = 0;
  // Offsets 73 and 77 are not aligned for int32 or double, so the values are copied out instead of
  // read through a cast pointer.
  std::memcpy(&drop, r.data() + 73, 4);
  std::memcpy(&value, r.data() + 77, 8);
  EXPECT_EQ(drop, 7);
  EXPECT_EQ(value, 1.5);
}

TEST(ShooterRecordCodec, EveryRowReadsBackEqual) {
  VelkDatabase::Init();
  auto roundTrip = [](const auto& map) {
    for (const auto& [key, row] : map) {
      auto bytes = Write(*row);
      auto fresh = std::dynamic_pointer_cast<std::remove_cvref_t<decltype(*row)>>(row->NewInstance());
      ASSERT_TRUE(fresh);
      ByteReader reader(bytes);
      fresh->deserialize(reader);
      // Nothing left over means deserialize consumed exactly what serialize wrote.
      EXPECT_EQ(reader.Remaining(), 0u) << key;
      EXPECT_EQ(fresh->toString(), row->toString()) << key;
      // toString joins values without separators, so 1 then 23 prints like 12 then 3; comparing
      // the bytes again tells such rows apart.
      EXPECT_EQ(Write(*fresh), bytes) << key;
    }
  };
  roundTrip(VelkDatabase::WeaponInformationMap);
  roundTrip(VelkDatabase::StageFactorInformationMap);
  roundTrip(VelkDatabase::CareerFactorInformationMap);
  roundTrip(VelkDatabase::StageRewardInformationMap);
  roundTrip(VelkDatabase::PlayerInformationMap);
  for (const auto& [key, row] : VelkDatabase::WeaponInformationMap) EXPECT_EQ(Write(*row).size(), 231u) << key;
}

TEST(ShooterRecordCodec, CopyFromTakesOnlyItsOwnType) {
  VelkDatabase::Init();
  UserWeapon owned;
  owned.setId(42);
  UserWeaponInfo row;
  // A source of another type is ignored: the id stays 0 instead of becoming 42.
  row.copyFrom(&owned);
  EXPECT_EQ(row.getId(), 0);
  row.copyFrom(VelkDatabase::GetWeaponInfo(207).get());
  EXPECT_EQ(Write(row), Write(*VelkDatabase::GetWeaponInfo(207)));

  StageEnemyFactor factor;
  factor.copyFrom(VelkDatabase::GetStageReward(5).get());
  EXPECT_EQ(Write(factor), Write(StageEnemyFactor()));

  EXPECT_EQ(UserWeaponInfo().toString(), std::string(36, '0') + "FalseTrue");
  EXPECT_EQ(StageReward().toString(), std::string(23, '0'));
}

}  // namespace
}  // namespace game
