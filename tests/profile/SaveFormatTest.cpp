// The save file's graph format: every field kept, shared records shared, and
// bad data refused without a crash or an allocation from a bad length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "profile/PopulatedProfile.h"  // tests/profile
#include "profile/ProfileSaveFormat.h"
#include "rules/StaticHelper.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Codec(const UserProfile& p) {
  ByteWriter w;
  p.serialize(w);
  return w.Take();
}

TEST(SaveFormat, KeepsEveryFieldTheEnvelopeAndSharing) {
  auto p = testing::PopulatedProfile();
  p->setCompressed(true);
  p->getUserSettingMap()->at(100)->setCommandId(7);
  p->getUserSettingMap()->at(100)->setPassword("envelope");
  Bytes saved = ProfileSaveFormat::Write(*p);
  auto back = ProfileSaveFormat::Read(saved);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(ProfileSaveFormat::Write(*back), saved);
  EXPECT_EQ(Codec(*back), Codec(*p));
  EXPECT_TRUE(back->getCompressed());
  EXPECT_EQ(back->getUserSettingMap()->at(100)->getCommandId(), 7);
  EXPECT_EQ(back->getUserSettingMap()->at(100)->getPassword(), "envelope");
  EXPECT_EQ(back->getUserEquiped()->at(2), back->getUserWeaponMap()->at(104));
  EXPECT_EQ(back->getUserEquiped()->at(100), back->getUserVehicleMap()->at(4003));
  // Unshared records stay separate.
  EXPECT_NE(back->getUserWeaponMap()->at(1), back->getUserWeaponMap()->at(2));
}

TEST(SaveFormat, EveryCutOfTheDataIsRefused) {
  auto p = testing::PopulatedProfile();
  Bytes saved = ProfileSaveFormat::Write(*p);
  // Every length near the start, then about 150 spread over the rest.
  const size_t step = std::max<size_t>(1, saved.size() / 150);
  for (size_t length = 0; length < saved.size(); length += length < 64 ? 1 : step) {
    EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(std::span(saved.data(), length)), nullptr) << length;
  }
  Bytes longer = saved;
  longer.push_back(0);
  EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(longer), nullptr);
}

TEST(SaveFormat, BadHeadersCountsAndIdsAreRefused) {
  UserProfile p;
  auto w = std::make_shared<UserWeapon>();
  p.getUserWeaponMap()->emplace(1, w);
  p.getUserEquiped()->emplace(1, w);
  Bytes good = ProfileSaveFormat::Write(p);
  ASSERT_NE(StaticHelper::ByteArrayToUserProfile(good), nullptr);

  // A root of another kind is no profile.
  Bytes otherRoot = good;
  otherRoot[8] = 2;
  EXPECT_EQ(ProfileSaveFormat::Read(otherRoot), nullptr);

  struct Case {
    const char* what;
    size_t at;
    std::vector<uint8_t> bytes;
  };
  const size_t body = 9;                     // magic, version, root kind
  const size_t keyLength = body + 1 + 8;     // head, userGameID
  const size_t valueMapCount = keyLength + 4 + 20;
  std::vector<Case> cases = {
      {"magic", 0, {'X'}},
      {"version", 4, {2, 0, 0, 0}},
      {"record head", body, {0x80}},
      {"negative text length", keyLength, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"text longer than the data", keyLength, {0x00, 0x00, 0x00, 0x10}},
      {"huge map count", valueMapCount, {0xFF, 0xFF, 0xFF, 0x7F}},
      {"negative map count", valueMapCount, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    Bytes bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<long>(c.at));
    EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(bad), nullptr) << c.what;
  }

  // The equip slot's id points forward, past every record read so far.
  Bytes forward = good;
  size_t slotId = forward.size() - 4 * 2 - 4;  // userShopMap, userCityMap counts, then the slot's id
  ASSERT_EQ(forward[slotId], 0);
  forward[slotId] = 5;
  EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(forward), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(SaveFormat, ManySharedRecordsStayShared) {
  UserProfile p;
  for (int id = 1; id <= 400; ++id) {
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    p.getUserWeaponMap()->emplace(id, w);
    p.getUserEquiped()->emplace(1000 - id, w);
  }
  auto back = ProfileSaveFormat::Read(ProfileSaveFormat::Write(p));
  ASSERT_NE(back, nullptr);
  for (int id = 1; id <= 400; ++id) {
    ASSERT_EQ(back->getUserEquiped()->at(1000 - id), back->getUserWeaponMap()->at(id)) << id;
    ASSERT_EQ(back->getUserWeaponMap()->at(id)->getId(), id);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

Bytes ReadSample(const std::string& path) {
  std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint64_t Fnv(const Bytes& bytes) {
  uint64_t h = 14695981039346656037ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// Saves that earlier builds wrote, kept as files: each loads to the same
// profile (its codec form's hash) and saves back to the very same bytes.
TEST(SaveFormat, SavesOfEarlierBuildsLoadTheSame) {
  struct Case {
    const char* path;
    uint64_t codecHash;
  };
  const Case cases[] = {
      {"tests/profile/data/played-profile.save", 0x4b4e4bf60afdbbfeull},
      {"tests/fuzz/corpus/SaveLoad/new-game-profile", 0xe63d2347a3346293ull},
  };
  for (const Case& c : cases) {
    Bytes saved = ReadSample(c.path);
    ASSERT_GT(saved.size(), 1000u) << c.path;
    auto back = ProfileSaveFormat::Read(saved);
    ASSERT_NE(back, nullptr) << c.path;
    EXPECT_EQ(ProfileSaveFormat::Write(*back), saved) << c.path;
    EXPECT_EQ(Fnv(Codec(*back)), c.codecHash) << c.path;
  }
  // The played one: the populated profile (seed 3) after two guns were
  // sold (2, then 5) and one bought, so the new gun walks where 5 was.
  auto played = ProfileSaveFormat::Read(ReadSample("tests/profile/data/played-profile.save"));
  ASSERT_NE(played, nullptr);
  const auto& guns = *played->getUserGunMap();
  ASSERT_EQ(guns.size(), 29u);
  std::vector<int32_t> firstKeys;
  for (auto it = guns.begin(); it != guns.begin() + 6; ++it) firstKeys.push_back(it->first);
  EXPECT_EQ(firstKeys, (std::vector<int32_t>{1, 3, 4, 500, 6, 7}));
  EXPECT_EQ(played->getUserGunMap()->at(7)->getSpecialEffectMap()->size(), 3u);
  EXPECT_EQ(played->getUserSettingMap()->at(101)->getStringValue(), "caf\xC3\xA9");
  EXPECT_EQ(played->getUserBattleLogMap()->at(1003)->getPassword(), "kept");
  EXPECT_EQ(played->getUserEquiped()->at(2), played->getUserWeaponMap()->at(104));
  EXPECT_EQ(played->getUserUndergroundMap()->at(99)->getUserRoomMap()->size(), 3u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Maps load with their keys in the saved order whatever that order is
// (rising, falling, mixed; short maps and indexed ones), and a key met twice
// is refused wherever the repeat falls: right after itself, after a rise or
// a fall, or in an indexed map.
TEST(SaveFormat, MapsOfEveryKeyOrderLoadInOrderAndARepeatedKeyIsRefused) {
  auto Range = [](int32_t from, int32_t to, int32_t step) {
    std::vector<int32_t> keys;
    for (int32_t k = from; step > 0 ? k <= to : k >= to; k += step) keys.push_back(k);
    return keys;
  };
  auto Saved = [](const std::vector<int32_t>& keys) {
    UserProfile p;
    for (int32_t key : keys) {
      auto s = std::make_shared<UserSetting>();
      s->setStringValue("v" + std::to_string(key));
      p.getUserSettingMap()->emplace(key, s);
    }
    return ProfileSaveFormat::Write(p);
  };
  const std::vector<std::vector<int32_t>> orders = {
      {}, {7}, {1, 2, 3, 4}, {9, 7, 5, 3, 1}, {-3, 0, 2147483647},
      {5, 1, 20, 3, 40, 2, 60, 7, 80, 4, 100, 6}, Range(0, 40, 1), Range(40, 0, -1), {1, 2, 3, -2147483647 - 1, 4, 5, 6, 7, 8, 9},
      {-2147483647 - 1, 5, 3, 9, 4}};
  for (const auto& keys : orders) {
    Bytes saved = Saved(keys);
    auto back = ProfileSaveFormat::Read(saved);
    ASSERT_NE(back, nullptr) << keys.size();
    std::vector<int32_t> read;
    for (const auto& [key, s] : *back->getUserSettingMap()) {
      read.push_back(key);
      EXPECT_EQ(s->getStringValue(), "v" + std::to_string(key));
      EXPECT_EQ(back->getUserSettingMap()->at(key), s);
    }
    EXPECT_EQ(read, keys);
    EXPECT_EQ(ProfileSaveFormat::Write(*back), saved);
  }

  // The last key is saved as a marker, then made a repeat of `repeat`.
  constexpr int32_t kMarker = 0x5A5A5A5A;
  struct Repeat {
    const char* what;
    std::vector<int32_t> keys;
    int32_t repeat;
  };
  const std::vector<Repeat> repeats = {
      {"right after itself", {3}, 3},
      {"after a rise", {1, 2, 3}, 2},
      {"the first after a rise", {1, 2, 3}, 1},
      {"after a fall", {5, 1}, 5},
      {"indexed, after a rise", Range(0, 20, 1), 7},
      {"indexed, after a fall", Range(20, 0, -1), 10},
      {"indexed, mixed", {5, 1, 20, 3, 40, 2, 60, 7, 80, 4, 100}, 60},
  };
  for (const auto& r : repeats) {
    std::vector<int32_t> keys = r.keys;
    keys.push_back(kMarker);
    Bytes saved = Saved(keys);
    ASSERT_NE(ProfileSaveFormat::Read(saved), nullptr) << r.what;
    const uint8_t marker[4] = {0x5A, 0x5A, 0x5A, 0x5A};
    auto at = std::search(saved.begin(), saved.end(), marker, marker + 4);
    ASSERT_NE(at, saved.end()) << r.what;
    ASSERT_EQ(std::search(at + 1, saved.end(), marker, marker + 4), saved.end()) << r.what;
    std::memcpy(&*at, &r.repeat, sizeof r.repeat);
    EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(saved), nullptr) << r.what;
  }
}

}  // namespace
}  // namespace game
