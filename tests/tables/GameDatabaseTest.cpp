// The city table store: built once, every table complete, keyed from 0 in
// order, rows value for value, strict lookups naming the table.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "data/ByteWriter.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// Returns the keys in the order the map yields them, without sorting, so a comparison with Range
// checks the order as well as the set of keys.
template <class T>
std::vector<int32_t> Keys(const IntMap<T>& map) {
  std::vector<int32_t> keys;
  for (const auto& [key, row] : map) keys.push_back(key);
  return keys;
}

// Gives 0 to count - 1: Range(4) is 0, 1, 2, 3, and Range(0) is empty.
std::vector<int32_t> Range(int32_t count) {
  std::vector<int32_t> keys;
  for (int32_t k = 0; k < count; ++k) keys.push_back(k);
  return keys;
}

// Comparing the whole key list catches a gap, an extra row and a wrong order at once. The loop
// then checks that each row carries the id it is stored under, since a row could sit under a key
// that is not its own.
template <class T>
void ExpectKeyedFromZero(const IntMap<T>& map, int32_t count, const char* name) {
  // The helper runs once per table, so without the trace a failure would not say which table it
  // came from.
  SCOPED_TRACE(name);
  EXPECT_EQ(Keys(map), Range(count));
  for (const auto& [key, row] : map) EXPECT_EQ(row->getId(), key);
}

// The maps are static, and no test here empties them again. This test must therefore run before
// any other call to Init in the same process, which holds while it stays first in the suite and
// the tests run in their default order.
TEST(GameDatabase, MapsAreEmptyBeforeInitAndCompleteAfter) {
  EXPECT_FALSE(GameDatabase::HasInit());
  EXPECT_TRUE(GameDatabase::buddyMap.empty());
  EXPECT_TRUE(GameDatabase::cityMap.empty());

  GameDatabase::Init();
  EXPECT_TRUE(GameDatabase::HasInit());
  ExpectKeyedFromZero(GameDatabase::gunInformationMap, 4, "gunInformationMap");
  ExpectKeyedFromZero(GameDatabase::buddyMap, 20, "buddyMap");
  ExpectKeyedFromZero(GameDatabase::carMap, 20, "carMap");
  ExpectKeyedFromZero(GameDatabase::talentMap, 16, "talentMap");
  ExpectKeyedFromZero(GameDatabase::undergroundBuildingMap, 7, "undergroundBuildingMap");
  ExpectKeyedFromZero(GameDatabase::equirpmentSpecialEffectMap, 10, "equirpmentSpecialEffectMap");
  ExpectKeyedFromZero(GameDatabase::itemDatabase, 5, "itemDatabase");
  ExpectKeyedFromZero(GameDatabase::towerBuildingMap, 15, "towerBuildingMap");
  ExpectKeyedFromZero(GameDatabase::cityMap, 92, "cityMap");
  ExpectKeyedFromZero(GameDatabase::dailyRewardMap, 28, "dailyRewardMap");
  ExpectKeyedFromZero(GameDatabase::captureDefenderMap, 12, "captureDefenderMap");
}

TEST(GameDatabase, SecondInitKeepsTheSameRows) {
  GameDatabase::Init();
  // These copies hold the old rows across the second Init. They are compared as pointers, so a
  // rebuild that produced equal values in new rows would still fail.
  auto buddy = GameDatabase::GetBuddy(3);
  auto city = GameDatabase::GetCity(91);
  GameDatabase::Init();
  EXPECT_EQ(GameDatabase::buddyMap.size(), 20u);
  EXPECT_EQ(GameDatabase::cityMap.size(), 92u);
  EXPECT_EQ(GameDatabase::GetBuddy(3), buddy);
  EXPECT_EQ(GameDatabase::GetCity(91), city);
}

TEST(GameDatabase, StrictLookupNamesTableAndKey) {
  GameDatabase::Init();
  // Each case is a lookup and the exact message it must throw. The keys are the ones just outside
  // a table: 20 is one past the last of 20 buddies, and -1 is one below the first city.
  struct Case {
    std::function<void()> lookup;
    std::string text;
  };
  const Case cases[] = {
      {[] { GameDatabase::GetBuddy(20); }, "buddyMap: no entry for key 20"},
      {[] { GameDatabase::GetCity(-1); }, "cityMap: no entry for key -1"},
      {[] { GameDatabase::GetGunInformation(4); }, "gunInformationMap: no entry for key 4"},
      {[] { GameDatabase::GetDailyReward(28); }, "dailyRewardMap: no entry for key 28"},
  };
  for (const auto& c : cases) {
    try {
      c.lookup();
      // Reached only when the lookup returns. An exception of another type is not caught here and
      // fails the test through gtest.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
  // A failed lookup must not add an empty row for the missing key, as operator[] on a standard map
  // would.
  EXPECT_EQ(GameDatabase::buddyMap.size(), 20u);
}

TEST(GameDatabase, GunAndItemRows) {
  GameDatabase::Init();
  using Gun = std::tuple<int64_t, std::string, int32_t, double, double, double, int32_t>;
  // All four guns are listed. The doubles are compared exactly and without a tolerance, so a table
  // value such as 0.35 has to be the very same double as the literal here.
  const Gun guns[] = {
      {0, "Hand gun", 10, 0.25, 0.25, 1.0, 1},
      {1, "Light machine gun", 16, 0.125, 0.6, 0.65, 1},
      {2, "Sniper", 3, 0.5, 1.0, 2.0, 1},
      {3, "Shot gun", 8, 0.35, 0.75, 0.9, 3},
  };
  for (const auto& want : guns) {
    // The gun tuple holds its id in 64 bits, so it is narrowed for the lookup.
    const auto& r = GameDatabase::GetGunInformation(static_cast<int32_t>(std::get<0>(want)));
    EXPECT_EQ(Gun(r->getId(), r->getName(), r->getBulletCount(), r->getHitTime(), r->getReloadingTime(),
                  r->getDamageRate(), r->getTargets()),
              want);
  }
  using Item = std::tuple<int32_t, int32_t, int32_t>;
  // Items 2 and 3 are left out; of those, only key and id are checked, by ExpectKeyedFromZero.
  const Item items[] = {{0, 7001, 1}, {1, 7002, 200}, {4, 7005, 100}};
  for (const auto& want : items) {
    const auto& r = GameDatabase::GetItem(std::get<0>(want));
    EXPECT_EQ(Item(r->getId(), r->getName(), r->getRewardValue()), want);
  }
}

TEST(GameDatabase, SpecialEffectAndCaptureDefenderRows) {
  GameDatabase::Init();
  using Effect = std::tuple<int32_t, int32_t, int32_t, int32_t, bool, int32_t, bool>;
  // Samples, with the fields in the order of the getters below: effect 3 has the range 1 to 16,
  // may not repeat, and has rate 40.
  const Effect effects[] = {
      {0, 6001, 1, 101, true, 120, false},
      {3, 6004, 1, 16, false, 40, false},
      {5, 6006, 1, 151, true, 40, false},
      {7, 6008, 1, 2001, true, 100, false},
  };
  for (const auto& want : effects) {
    const auto& r = GameDatabase::GetEquirpmentSpecialEffect(std::get<0>(want));
    EXPECT_EQ(Effect(r->getId(), r->getName(), r->getMinValue(), r->getMaxValue(), r->getCanRepeat(),
                     r->getRandRate(), r->getCanReset()),
              want);
  }
  // The sum covers the rows not listed above. The four samples give 120 + 40 + 40 + 100 = 300, so
  // the other six must add 560. A deliberate change to any rate has to change this total too.
  int32_t weights = 0;
  for (const auto& [key, r] : GameDatabase::equirpmentSpecialEffectMap) weights += r->getRandRate();
  EXPECT_EQ(weights, 860);

  using Defender = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
  // The samples take in the first and last rows and the unlock types -1, 0 and 1.
  const Defender defenders[] = {
      {0, 700001, 150, 5, 3, -1, 0, 100},
      {3, 700004, 1987, 63, 30, 0, 12000, 5000},
      {4, 700005, 2978, 94, 45, 1, 40, 8000},
      {11, 700012, 13049, 413, 193, 1, 300, 36000},
  };
  for (const auto& want : defenders) {
    const auto& r = GameDatabase::GetCaptureDefender(std::get<0>(want));
    EXPECT_EQ(Defender(r->getId(), r->getName(), r->getBaseHp(), r->getBaseAttack(), r->getBaseDp(),
                       r->getUnlockType(), r->getUnlockValue(), r->getLevelUpCost()),
              want);
  }
}

TEST(GameDatabase, BuddyAndCarRows) {
  GameDatabase::Init();
  using Buddy = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           int32_t, int32_t, int32_t>;
  // Neighbouring rows 4 and 5 differ in cost type, and the amounts are on different scales: 22500
  // under type 0 but 60 under type 1. Swapping the last two fields would show at once.
  const Buddy buddies[] = {
      {0, 200001, 0, 0, 0, 100, 2, 4, 0, 1, 0, 0},
      {4, 200005, 0, 0, 0, 106, 105, 8, 25, 2, 0, 22500},
      {5, 200006, 1, 0, 0, 126, 105, 12, 30, 2, 1, 60},
      {19, 200020, 3, 0, 0, 291, 450, 69, 100, 5, 1, 200},
  };
  for (const auto& want : buddies) {
    const auto& r = GameDatabase::GetBuddy(std::get<0>(want));
    EXPECT_EQ(Buddy(r->getId(), r->getName(), r->getGunType(), r->getTalentType(), r->getTalentValue(),
                    r->getBaseHp(), r->getBaseAttack(), r->getBaseDefense(), r->getUnlockLevel(), r->getQuality(),
                    r->getCostType(), r->getCostValue()),
              want);
  }
  using Car = Buddy;  // twelve ints, in field order
  // All twelve slots have one type, so the compiler cannot notice a wrong order. The numbers must
  // follow the getters below: car 6 has speed 29, angular speed 344, acceleration 138, seat size 1
  // and unlock level 24.
  const Car cars[] = {
      {0, 300001, 22, 235, 48, 0, 0, 3, 10, 1, 0, 0},
      {6, 300007, 29, 344, 138, 1, 24, 2, 40, 3, 0, 180000},
      {9, 300010, 29, 448, 226, 2, 36, 6, 10, 3, 1, 140},
      {19, 300020, 42, 550, 300, 3, 76, 6, 20, 7, 1, 340},
  };
  for (const auto& want : cars) {
    const auto& r = GameDatabase::GetCar(std::get<0>(want));
    EXPECT_EQ(Car(r->getId(), r->getName(), r->getSpeed(), r->getAngularSpeed(), r->getAcceleration(),
                  r->getSeatSize(), r->getUnlockLevel(), r->getRewardType(), r->getRewardValue(), r->getQuality(),
                  r->getCostType(), r->getCostValue()),
              want);
  }
}

TEST(GameDatabase, TalentTowerAndUndergroundRows) {
  GameDatabase::Init();
  using Talent = std::tuple<int32_t, int32_t, int32_t, double, std::string, bool, int32_t, int32_t, int32_t>;
  // The samples include each talent type from 0 to 3 and both whole and fractional values. A plain
  // 0 or 6 in the fourth place becomes a double.
  const Talent talents[] = {
      {0, 500001, 600001, 1.2, "enemy_all", true, 5, 0, 1},
      {3, 500004, 600004, 0, "none", true, 8, 6, 3},
      {5, 500006, 600006, 6, "enemy_self", true, 6, 14, 0},
      {10, 500011, 600011, 0.48, "enemy_all", true, 12, 52, 1},
      {15, 500016, 600016, 0, "player_self", true, 20, 96, 2},
  };
  for (const auto& want : talents) {
    const auto& r = GameDatabase::GetTalent(std::get<0>(want));
    EXPECT_EQ(Talent(r->getId(), r->getName(), r->getDescription(), r->getTalentValue(), r->getTarget(),
                     r->getIsActive(), r->getCdTime(), r->getUnlockedLevel(), r->getTalentType()),
              want);
  }
  using Tower = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
  // The samples cover building types 0, 1 and 2. The two of type 1, rows 3 and 14, both have add
  // value 0 and a maximum level of 1.
  const Tower towers[] = {
      {0, 80001, 90001, 80, 50, 5, 0, 40},
      {3, 80004, 90004, 0, 1, 50, 1, 0},
      {8, 80009, 90009, 10, 20, 500, 0, 5},
      {12, 80013, 90013, 800, 100, 400, 2, 800},
      {14, 80015, 90015, 0, 1, 500, 1, 0},
  };
  for (const auto& want : towers) {
    const auto& r = GameDatabase::GetTowerBuilding(std::get<0>(want));
    EXPECT_EQ(Tower(r->getId(), r->getName(), r->getDescription(), r->getAddValue(), r->getMaxLevel(),
                    r->getUnlockValue(), r->getBuildingType(), r->getBuddyAddValue()),
              want);
  }
  using Room = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
  // Rooms use the same name and description ids as the towers, for example 80004 and 90004 in row
  // 3 of both tables. Only the later fields tell which table a row came from.
  const Room rooms[] = {{0, 80001, 90001, 0, 40, 50}, {3, 80004, 90004, 3, 40, 50}, {6, 80007, 90007, 8, 1, 20}};
  for (const auto& want : rooms) {
    const auto& r = GameDatabase::GetUndergroundBuilding(std::get<0>(want));
    EXPECT_EQ(Room(r->getId(), r->getName(), r->getDescription(), r->getUnlockFloor(), r->getAddValue(),
                   r->getMaxCount()),
              want);
  }
}

TEST(GameDatabase, CityAndDailyRewardRows) {
  GameDatabase::Init();
  using City = std::tuple<int32_t, int32_t, int32_t, int32_t, std::string, int32_t, int32_t, int32_t, bool,
                          std::string>;
  // Rows 0 and 1 differ only in their id, as both use city name 400001. In the samples the boss
  // letter follows key / 9: 18 gives B, 27 gives C and 90 gives J.
  const City cities[] = {
      {0, 0, 400001, 70002, "Soldier_1", 1, 0, 0, false, "None"},
      {1, 0, 400001, 70002, "Soldier_1", 1, 0, 0, false, "None"},
      {17, 1, 400017, 70004, "Soldier_3", 3, 0, 1, false, "None"},
      {18, 1, 400018, 70006, "Boss_B", 0, 0, 0, true, "Texture_Attack_"},
      {27, 3, 400027, 70007, "Boss_C", 3, 3, 1, false, "None"},
      {30, 1, 400030, 70003, "Soldier_2", 2, 3, 2, false, "None"},
      {60, 3, 400060, 70001, "Soldier_0", 0, 1, 2, false, "None"},
      {81, 5, 400081, 70013, "Boss_I", 3, 4, 3, true, "Texture_Defense_"},
      {90, 5, 400090, 70014, "Boss_J", 2, 2, 4, false, "None"},
      {91, 6, 400091, 70001, "Soldier_0", 0, 1, 2, false, "None"},
  };
  for (const auto& want : cities) {
    const auto& r = GameDatabase::GetCity(std::get<0>(want));
    EXPECT_EQ(City(r->getId(), r->getCountryId(), r->getCityName(), r->getBossName(), r->getBossType(),
                   r->getWeaponType(), r->getStrengthType(), r->getPoliceCount(), r->getHasSecondStage(),
                   r->getStageChange()),
              want);
  }
  // Every ninth key holds a true boss, every other row a soldier without a second stage.
  for (const auto& [key, r] : GameDatabase::cityMap) {
    // Key 0 divides by 9 as well, so key > 0 is needed to leave it out. That gives ten bosses, at
    // 9, 18 and so on up to 90.
    bool boss = key > 0 && key % 9 == 0 && key <= 90;
    EXPECT_EQ(r->getBossType().find("Boss") != std::string::npos, boss) << key;
    // The rule goes one way only: a soldier may not have a second stage, but a boss can lack one,
    // as row 27 does.
    if (!boss) {
      EXPECT_FALSE(r->getHasSecondStage()) << key;
    }
    // Name ids follow the key, 400018 for key 18, but key 0 would give 400000 and takes the name
    // of city 1 instead.
    EXPECT_EQ(r->getCityName(), key == 0 ? 400001 : 400000 + key);
  }

  using Day = std::tuple<int32_t, int32_t, int32_t>;
  // Two rows of the same type can differ widely: type 0 gives 500 on key 0 and 15000 on key 21.
  const Day days[] = {{0, 0, 500}, {6, 3, 3}, {8, 2, 100}, {13, 7, 4}, {20, 8, 4}, {21, 0, 15000}, {27, 6, 4}};
  for (const auto& want : days) {
    const auto& r = GameDatabase::GetDailyReward(std::get<0>(want));
    EXPECT_EQ(Day(r->getId(), r->getRewardType(), r->getRewardValue()), want);
  }
}

// The level-up walk stops at the first row above the player's level.
TEST(GameDatabase, UnlockLevelsNeverFallAlongTheWalks) {
  GameDatabase::Init();
  // Equal levels in a row are allowed; only a drop fails, so 0, 6, 14 passes and 24, 20 does not.
  // Starting from -1 lets a first row at level 0 through. A row placed after one with a higher
  // level could be missed by a walk that stops early.
  auto rising = [](const auto& map, auto level) {
    int32_t last = -1;
    for (const auto& [key, r] : map) {
      int32_t now = level(*r);
      if (now < last) return false;
      last = now;
    }
    return true;
  };
  // The level is read through a lambda because the three row types are separate classes, and the
  // talent getter has a different name.
  EXPECT_TRUE(rising(GameDatabase::carMap, [](const CarDatabase& r) { return r.getUnlockLevel(); }));
  EXPECT_TRUE(rising(GameDatabase::buddyMap, [](const BuddyDatabase& r) { return r.getUnlockLevel(); }));
  EXPECT_TRUE(rising(GameDatabase::talentMap, [](const TalentDatabase& r) { return r.getUnlockedLevel(); }));
}

TEST(GameDatabase, NewInstanceGivesDefaultsAndCopyFromIgnoresOtherTypes) {
  GameDatabase::Init();
  // NewInstance is called on a filled row but must give the defaults of its class and not a copy:
  // talent 5 has id 5 and name 500006, while the new one prints 0 and 500001.
  auto talent = std::dynamic_pointer_cast<TalentDatabase>(GameDatabase::GetTalent(5)->NewInstance());
  ASSERT_TRUE(talent);
  EXPECT_EQ(talent->toString(), "05000016000010True500");

  auto defender = std::dynamic_pointer_cast<CaptureDefenderDatabase>(GameDatabase::GetCaptureDefender(3)->NewInstance());
  ASSERT_TRUE(defender);
  // A default need not look like a table row: the captureDefender names sampled above start at
  // 700001, yet the default name is 300001.
  EXPECT_EQ(defender->getName(), 300001);
  auto car = std::dynamic_pointer_cast<CarDatabase>(GameDatabase::GetCar(4)->NewInstance());
  ASSERT_TRUE(car);
  EXPECT_EQ(car->getSeatSize(), 100);
  auto city = std::dynamic_pointer_cast<CityDatabase>(GameDatabase::GetCity(9)->NewInstance());
  ASSERT_TRUE(city);
  EXPECT_EQ(city->getStageChange(), "None");

  // The copy is first filled from a talent and then offered a tower row. In this order the last
  // check would catch a partial overwrite as well as a reset to the defaults.
  TalentDatabase copy;
  copy.copyFrom(GameDatabase::GetTalent(5).get());
  EXPECT_EQ(copy.toString(), GameDatabase::GetTalent(5)->toString());
  copy.copyFrom(GameDatabase::GetTowerBuilding(5).get());
  EXPECT_EQ(copy.toString(), GameDatabase::GetTalent(5)->toString());
}

TEST(GameDatabase, RowsWriteTheirFieldsInDeclarationOrder) {
  GameDatabase::Init();
  ByteWriter w;
  GameDatabase::GetGunInformation(1)->serialize(w);
  // flag, 8-byte id, "Light machine gun", bulletCount, three doubles, targets
  EXPECT_EQ(w.Size(), 1u + 8 + 4 + 17 + 4 + 3 * 8 + 4);
  // toString joins the fields with no separator, so this reads as 1, the name, 16, 0.125, 0.6,
  // 0.65 and 1. The city string below also shows that a bool prints as True with a capital.
  EXPECT_EQ(GameDatabase::GetGunInformation(1)->toString(), "1Light machine gun160.1250.60.651");
  EXPECT_EQ(GameDatabase::GetCity(18)->toString(), "18140001870006Boss_B000TrueTexture_Attack_");
}

}  // namespace
}  // namespace game
