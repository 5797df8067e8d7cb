// The city world's live state: the build over a new and a stored profile,
// the encoded numbers, the experience and level roads and derived values.
#include <gtest/gtest.h>

#include "LiveFixture.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NoticeManager.h"
#include "city/world/BattleManager.h"
#include "fx/VisualEffectManager.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "profile/SpecialValue.h"
#include "profile/UserValue.h"
#include "rules/Formula.h"

namespace game {
namespace {

using testing::LiveState;

// Checks how the static live state in GameData is built from a player profile, and how its numbers
// change afterwards. The build tests start from a new or a prepared profile and compare the live
// rows with the stored ones, by value and by address. The fixtures further down stack on each
// other: one starts each test from a new player, the next adds HUD, notice and effect objects so
// that experience and level changes can be followed through their animations. Order matters
// throughout: stored rows must be in the profile before LoadSave runs, and animated results show
// only after time has been stepped.
class GameDataBuild : public LiveState {};

// Pins the defaults a profile without stored progress must receive. Sizes are asserted before the
// loops because a loop over an empty map would pass without checking anything.
TEST_F(GameDataBuild, NewPlayerGetsEveryDefaultRow) {
  UserProfile& up = NewPlayer();
  EXPECT_EQ(GameData::level(), 1);
  EXPECT_EQ(GameData::currentFloor(), 1);
  EXPECT_EQ(GameData::captureBossLevel(), 1);
  EXPECT_EQ(GameData::captureBossMaxLevel(), 10);
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::exp(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);
  EXPECT_EQ(GameData::localValueMap->size(), 14u);

  ASSERT_EQ(GameData::localCarMap->size(), GameDatabase::carMap.size());
  for (const auto& [id, car] : *GameData::localCarMap) {
    // Car 0 is the one the player starts with, so it is unlocked and not flagged as new. Every
    // other car is the reverse.
    EXPECT_EQ(car->getHasUnlocked(), id == 0) << id;
    EXPECT_EQ(car->getIsNew(), id != 0) << id;
  }
  ASSERT_EQ(GameData::localBuddyMap->size(), 20u);
  for (const auto& [id, b] : *GameData::localBuddyMap) {
    EXPECT_EQ(b->getLevel(), 1);
    EXPECT_FALSE(b->getHasUnlocked());
    EXPECT_TRUE(b->getIsNew());
  }
  // Seats start at -1, while each talent slot starts with its own index. Slots 0 to 2 therefore
  // hold talents 0 to 2, which is why only ids above 2 still count as new below.
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(GameData::localCurrentTeammateMap->at(seat)->getIntValue(), -1);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(GameData::localCurrentTalentIndexMap->at(slot)->getIntValue(), slot);
  ASSERT_EQ(GameData::localTalentMap->size(), GameDatabase::talentMap.size());
  for (const auto& [id, t] : *GameData::localTalentMap) EXPECT_EQ(t->getIsNew(), id > 2) << id;

  ASSERT_EQ(GameData::localUndergroundMap->size(), 100u);
  const auto& floor0 = *GameData::localUndergroundMap->at(0);
  // Two different negative ids are in play: -2 for the room that is open from the start, -1 for
  // the ordinary rooms. Code that tests for "below zero" would mix them up.
  EXPECT_EQ(floor0.getUserRoomMap()->at(0)->getItemId(), -2);
  EXPECT_TRUE(floor0.getUserRoomMap()->at(0)->getHasUnlocked());
  EXPECT_EQ(floor0.getUserRoomMap()->at(1)->getItemId(), -1);
  // Both results are counts that include the starting level. Underground floors 0 and 1 are
  // unlocked, which gives 2; the tower gives 1 although no tower row is unlocked.
  EXPECT_EQ(GameData::localCurrentUndergroundMaxFloor(), 2);
  EXPECT_EQ(GameData::localCurrentTowerMaxFloor(), 1);
  EXPECT_EQ(GameData::UnlockedTowerCount(), 0);
  EXPECT_EQ(GameData::localStockMap->at(0)->getCurrentValue(), 20);
  EXPECT_EQ(GameData::localStockMap->at(1)->getCurrentValue(), 40);

  auto offer0 = GameData::localShopAdsItemMap->at(0);
  auto offer1 = GameData::localShopAdsItemMap->at(1);
  // The two offers are drawn at random from separate ranges, 0 to 2 and 3 to 6, so only the bounds
  // can be checked and the two can't show the same item.
  EXPECT_GE(offer0->getItemId(), 0);
  EXPECT_LE(offer0->getItemId(), 2);
  EXPECT_GE(offer1->getItemId(), 3);
  EXPECT_LE(offer1->getItemId(), 6);
  EXPECT_TRUE(offer0->getHasUnlocked() && offer1->getHasUnlocked());

  EXPECT_EQ(GameData::localCountingMap->size(), 10u);
  EXPECT_EQ(GameData::localBonusPotionTimeMap->size(), 5u);
  EXPECT_TRUE(GameData::localCaptureDefenderMap->at(0)->getHasUnlocked());
  int unlockedDefenders = 0;
  for (const auto& [id, d] : *GameData::localCaptureDefenderMap) unlockedDefenders += d->getHasUnlocked();
  EXPECT_EQ(unlockedDefenders, 1);
  EXPECT_EQ(GameData::getCaptureTeamIndex(0), 0);
  EXPECT_EQ(GameData::getCaptureTeamIndex(1), -1);
  // Asking for slot 9 gives the same -1 as the unfilled slot 1, so callers get a value and not an
  // exception.
  EXPECT_EQ(GameData::getCaptureTeamIndex(9), -1);
  EXPECT_EQ(GameData::TotalCaptureTeamDp(), 7);
  EXPECT_EQ(GameData::localCaptureLocation->at(3)->getPlayerName(), "name");
  EXPECT_EQ(GameData::localCaptureLocation->at(3)->getDefensePower(), 3);
  EXPECT_TRUE(GameData::localUserBattleLogMap->empty());

  // A basic gun, mask and bag, owned and current, with the first three ids.
  EXPECT_EQ(GameData::localGunMap->size(), 1u);
  EXPECT_EQ(GameData::localMaskMap->size(), 1u);
  EXPECT_EQ(GameData::localBagMap->size(), 1u);
  EXPECT_EQ(GameData::localCurrentGun()->getId(), 1);
  EXPECT_EQ(GameData::localCurrentMask()->getType(), static_cast<int>(EquipmentType::Mask));
  EXPECT_EQ(GameData::localCurrentBag()->getLevel(), 1);
  EXPECT_FALSE(GameData::localCurrentBag()->getIsNewItem());
  // The counter holds the last id given out, not the next free one: after three basic items with
  // ids 1 to 3 it stands at 3.
  EXPECT_EQ(up.getUserAssetEquipmentUID(), 3);

  // The assert must come first, since front() on an empty list is undefined.
  ASSERT_FALSE(analytics->events.empty());
  EXPECT_EQ(analytics->events.front().first, "BasicDataEvent");
}

// Guards the rule that GameData keeps no second copy of the rows. If one map were a copy, changes
// made in play would be missing from the saved bytes.
TEST_F(GameDataBuild, EveryMapIsTheProfilesOwnMap) {
  UserProfile& up = NewPlayer();
  // These comparisons are between pointers, so equal contents in two separate maps would fail
  // here.
  EXPECT_EQ(GameData::localValueMap, up.getUserValue());
  EXPECT_EQ(GameData::localGunMap, up.getUserGunMap());
  EXPECT_EQ(GameData::localMaskMap, up.getUserMaskMap());
  EXPECT_EQ(GameData::localBagMap, up.getUserBagMap());
  EXPECT_EQ(GameData::localBuddyMap, up.getUserBuddyMap());
  EXPECT_EQ(GameData::localCurrentTeammateMap, up.getUserCurrentTeammateMap());
  EXPECT_EQ(GameData::localCarMap, up.getUserCarMap());
  EXPECT_EQ(GameData::localCurrentTalentIndexMap, up.getUserCurrentTalentIndexMap());
  EXPECT_EQ(GameData::localUndergroundMap, up.getUserUndergroundMap());
  EXPECT_EQ(GameData::localBonusPotionTimeMap, up.getUserBonusPotionTime());
  EXPECT_EQ(GameData::localShopAdsItemMap, up.getUserShopAdsOfferItems());
  EXPECT_EQ(GameData::localStockMap, up.getUserStockMap());
  EXPECT_EQ(GameData::localTowerMap, up.getUserTowerMap());
  EXPECT_EQ(GameData::localCountingMap, up.getUserCountingMap());
  EXPECT_EQ(GameData::localPlayerInfoMap, up.getUserPlayerInfoMap());
  EXPECT_EQ(GameData::localCaptureDefenderMap, up.getUserCaptureDefenderMap());
  EXPECT_EQ(GameData::localCaptureDefenderTeamMap, up.getUserCaptureDefenderTeamIds());
  EXPECT_EQ(GameData::localCaptureLocation, up.getUserCaptureMap());
  EXPECT_EQ(GameData::localUserBattleLogMap, up.getUserBattleLogMap());
  EXPECT_EQ(GameData::localTalentMap, up.getUserTalentMap());

  // A change through GameData is a change of the profile, and of its bytes.
  auto before = StaticHelper::UserProfileToByteArray();
  GameData::AddCoin(250);
  EXPECT_NE(StaticHelper::UserProfileToByteArray(), before);
  // The row stores encoded text, so the number has to be decoded before it is compared. Key 1 is
  // the coin row.
  EXPECT_EQ(SpecialValue::getLongValue(up.getUserValue()->at(1)->getStringValue()), 250);

  // A gun added through GameData is the profile's, and goes with its bytes.
  auto gun = std::make_shared<UserItemEquipment>();
  gun->setId(77);
  before = StaticHelper::UserProfileToByteArray();
  GameData::localGunMap->emplace(77, gun);
  EXPECT_EQ(up.getUserGunMap()->at(77), gun);
  EXPECT_NE(StaticHelper::UserProfileToByteArray(), before);
}

// Goes through the rows field by field, where the test above samples them, so that a changed
// default shows up with the id of its row.
TEST_F(GameDataBuild, NewPlayerNumbersAndRowsStartAtTheirDefaults) {
  UserProfile& up = NewPlayer();
  struct Case {
    ValueType id;
    int64_t initial;
  } cases[] = {
      {ValueType::Level, 1},          {ValueType::Coin, 0},
      {ValueType::Diamond, 0},        {ValueType::SpecialPoint, 0},
      {ValueType::Exp, 0},            {ValueType::RespawningPotion, 0},
      {ValueType::ExpBonusPotion, 0}, {ValueType::AttackBonusPotion, 0},
      {ValueType::DefenseBonusPotion, 0}, {ValueType::TalentBonusPotion, 0},
      {ValueType::CurrentFloor, 1},   {ValueType::CaptureBossLevel, 1},
      {ValueType::CaptureMaxBossLevel, 10}, {ValueType::CaptureAttackPoint, 0},
  };
  // Keys must run 0, 1, 2 and so on without a gap in iteration order, and each row must repeat its
  // key as its id.
  int32_t order = 0;
  for (const auto& [key, row] : *up.getUserValue()) {
    EXPECT_EQ(key, order++);
    EXPECT_EQ(row->getId(), key);
  }
  for (const Case& c : cases) {
    // Reads the row's own text and not the GameData getter, so a wrong default can't be hidden by
    // the getter.
    const auto& text = up.getUserValue()->at(static_cast<int32_t>(c.id))->getStringValue();
    EXPECT_EQ(SpecialValue::getLongValue(text), c.initial) << static_cast<int>(c.id);
  }
  EXPECT_EQ(GameData::diamond(), 0);
  EXPECT_EQ(GameData::specialPoint(), 0);
  EXPECT_EQ(GameData::captureAttackPoint(), 0);
  for (int t = 0; t < 5; ++t) EXPECT_EQ(GameData::getConsumeItemValue(t), 0);
  EXPECT_EQ(GameData::displayDiamond, 0);
  EXPECT_EQ(GameData::displaySpecialPoint, 0);
  EXPECT_EQ(GameData::displayExp, 0);

  for (const auto& [id, b] : *GameData::localBuddyMap) {
    EXPECT_EQ(b->getTypeLevel(), 1) << id;
    EXPECT_EQ(b->getTalentLevel(), 1) << id;
  }
  for (const auto& [id, car] : *GameData::localCarMap) {
    EXPECT_EQ(car->getLevel(), 1) << id;
    EXPECT_EQ(car->getCount(), 0) << id;
  }
  for (int32_t id = 0; id < 10; ++id) {
    EXPECT_EQ(GameData::getCountingData(static_cast<CountingDataType>(id)), 0) << id;
  }
  for (const auto& [id, t] : *GameData::localBonusPotionTimeMap) EXPECT_EQ(t->getIntValue(), 0) << id;
  for (const auto& [id, d] : *GameData::localCaptureDefenderMap) EXPECT_EQ(d->getLevel(), 1) << id;
  for (int32_t floor = 0; floor < 100; ++floor) {
    const auto& f = *GameData::localUndergroundMap->at(floor);
    // Only floors 0 and 1 start open, which matches the starting maximum of 2 underground floors.
    EXPECT_EQ(f.getHasUnlocked(), floor <= 1) << floor;
    ASSERT_EQ(f.getUserRoomMap()->size(), 3u);
    for (const auto& [r, room] : *f.getUserRoomMap()) {
      // Room 0 of floor 0 is the single exception among the 300 rooms: it alone is unlocked and
      // carries -2.
      bool market = floor == 0 && r == 0;
      EXPECT_EQ(room->getItemId(), market ? -2 : -1) << floor << "/" << r;
      EXPECT_EQ(room->getHasUnlocked(), market) << floor << "/" << r;
      EXPECT_EQ(room->getLevel(), 1);
      EXPECT_EQ(room->getCount(), 0);
    }
  }
  for (const auto& [id, t] : *GameData::localTowerMap) {
    EXPECT_EQ(t->getItemId(), -1) << id;
    EXPECT_EQ(t->getAssignId(), -1) << id;
    EXPECT_FALSE(t->getHasUnlocked()) << id;
  }
  EXPECT_EQ(GameData::localTowerMap->size(), 20u);
  for (int32_t slot = 0; slot < 4; ++slot) {
    // Only the first team slot is filled, with defender 0. The default team text "0,-1,-1,-1"
    // below describes the same line-up.
    EXPECT_EQ(GameData::localCaptureDefenderTeamMap->at(slot)->getAssignId(), slot == 0 ? 0 : -1);
    const auto& loc = *GameData::localCaptureLocation->at(slot);
    EXPECT_EQ(loc.getBossLevel(), 1);
    EXPECT_EQ(loc.getLevel(), 1);
    EXPECT_EQ(loc.getTeamIds(), "0,-1,-1,-1");
    EXPECT_EQ(loc.getTeamLevels(), "1,1,1,1");
    EXPECT_EQ(loc.getEquipmentIds(), "0,0,0,0");
  }
  ASSERT_EQ(GameData::localPlayerInfoMap->size(), 1u);
  EXPECT_EQ(GameData::localPlayerInfoMap->at(0)->getUserLastLoginTick(), 0);
  for (const auto& [id, offer] : *GameData::localShopAdsItemMap) {
    EXPECT_EQ(offer->getLevel(), 1);
    // The count depends on the item drawn: item 0 takes its amount from the formula, item 1 comes
    // as 2, and items 2 to 6 come as 1.
    EXPECT_EQ(offer->getCount(), offer->getItemId() == 0 ? Formula::getVideoOfferCoin()
                                 : offer->getItemId() == 1 ? 2
                                                           : 1);
  }
}

// The display counters are separate from the stored numbers. The build must copy diamonds and
// special points into them, or the player would start with a balance that reads as zero.
TEST_F(GameDataBuild, DisplayCountersTakeTheStoredNumbers) {
  UserProfile& up = FilledProfile();
  struct Case {
    ValueType id;
    int32_t stored;
  } cases[] = {{ValueType::Diamond, 321}, {ValueType::SpecialPoint, 45}, {ValueType::Exp, 4}};
  for (const Case& c : cases) {
    auto row = std::make_shared<UserValue>();
    row->setId(static_cast<int32_t>(c.id));
    row->setStringValue(SpecialValue::IntValueToString(c.stored));
    up.getUserValue()->emplace(row->getId(), row);
  }
  GameData::LoadSave();
  EXPECT_EQ(GameData::displayDiamond, 321);
  EXPECT_EQ(GameData::displaySpecialPoint, 45);
  EXPECT_EQ(GameData::displayExp, 0);  // the experience text only counts while it animates
  EXPECT_EQ(GameData::exp(), 4);
  EXPECT_TRUE(GameData::HasEnoughDiamond(321));
  EXPECT_FALSE(GameData::HasEnoughDiamond(322));
  EXPECT_TRUE(GameData::HasEnoughSpecialPoint(45));
  // The check goes by the displayed counter. The stored value is still 45, yet with 40 on display
  // a price of 45 is refused.
  GameData::displaySpecialPoint = 40;
  EXPECT_FALSE(GameData::HasEnoughSpecialPoint(45));
}

// The build starts from a default row and lays over it just the fields that this map keeps. Each
// stored row here also sets fields outside that list, to show that they fall back to their
// defaults.
TEST_F(GameDataBuild, StoredRowsOverlayOnlyTheirListedFields) {
  UserProfile& up = FilledProfile();
  auto car = std::make_shared<UserUnlockItem>();
  car->setId(2);
  car->setItemId(5);
  car->setAssignId(3);
  car->setHasUnlocked(true);
  car->setLevel(4);
  up.getUserCarMap()->emplace(2, car);
  auto talent = std::make_shared<UserUnlockItem>();
  talent->setId(5);
  talent->setHasUnlocked(true);
  talent->setIsNew(false);
  up.getUserTalentMap()->emplace(5, talent);
  auto offer = std::make_shared<UserUnlockItem>();
  offer->setId(1);
  offer->setItemId(6);
  offer->setCount(9);
  offer->setLevel(3);
  offer->setHasUnlocked(false);
  offer->setAssignId(7);
  offer->setIsNew(false);
  up.getUserShopAdsOfferItems()->emplace(1, offer);
  auto coins = std::make_shared<UserValue>();
  coins->setId(1);
  coins->setStringValue(SpecialValue::LongValueToString(12345));
  up.getUserValue()->emplace(1, coins);
  auto gun = std::make_shared<UserItemEquipment>();
  gun->setId(40);
  gun->setLevel(7);
  auto effect = std::make_shared<UserItemEquipmentType>();
  effect->setSpecialValue(3);
  gun->getSpecialEffectMap()->emplace(0, effect);
  up.getUserGunMap()->emplace(40, gun);
  up.setUserCurrentGun(40);
  // Key 77 lies outside the four seats. It must be dropped with a logged error and must not become
  // a fifth seat.
  auto stray = std::make_shared<UserSetting>();
  stray->setId(77);
  stray->setIntValue(5);
  up.getUserCurrentTeammateMap()->emplace(77, stray);
  auto logs = up.getUserBattleLogMap();
  logs->emplace(3, std::make_shared<UserBattleLog>());

  GameData::LoadSave();

  auto builtCar = GameData::localCarMap->at(2);
  // The test still holds the stored car, so the build has to make its own row instead of taking
  // this one over.
  EXPECT_NE(builtCar, car);
  // For cars only the unlocked flag and the level survive. Stored item id 5 returns to 0 and
  // stored assign id 3 returns to -1.
  EXPECT_EQ(builtCar->getItemId(), 0);
  EXPECT_EQ(builtCar->getAssignId(), -1);
  EXPECT_TRUE(builtCar->getHasUnlocked());
  EXPECT_EQ(builtCar->getLevel(), 4);
  // Talents are the other way round from cars: the stored unlocked flag is dropped and the is-new
  // flag is kept.
  EXPECT_FALSE(GameData::localTalentMap->at(5)->getHasUnlocked());
  EXPECT_FALSE(GameData::localTalentMap->at(5)->getIsNew());
  auto builtOffer = GameData::localShopAdsItemMap->at(1);
  // Offers keep item, count, level and unlocked flag, but assign id 7 goes back to -1 and the
  // is-new flag goes back to true.
  EXPECT_EQ(builtOffer->getItemId(), 6);
  EXPECT_EQ(builtOffer->getCount(), 9);
  EXPECT_EQ(builtOffer->getLevel(), 3);
  EXPECT_FALSE(builtOffer->getHasUnlocked());
  EXPECT_EQ(builtOffer->getAssignId(), -1);
  EXPECT_TRUE(builtOffer->getIsNew());
  EXPECT_EQ(GameData::coin(), 12345);
  EXPECT_EQ(GameData::displayCoin, 12345);

  // The stored gun is copied, and the copy shares its effect map.
  auto builtGun = GameData::localCurrentGun();
  EXPECT_NE(builtGun, gun);
  EXPECT_EQ(builtGun->getLevel(), 7);
  EXPECT_EQ(builtGun->getSpecialEffectMap(), gun->getSpecialEffectMap());
  // Writing through the live copy reaches the effect object the test stored, because the copy is
  // shallow at this point. Changing an effect therefore changes it for each holder of that map.
  builtGun->getSpecialEffectMap()->at(0)->setSpecialValue(9);
  EXPECT_EQ(effect->getSpecialValue(), 9);
  // Only the missing kinds got basic items.
  EXPECT_EQ(GameData::localGunMap->size(), 1u);
  EXPECT_EQ(GameData::localMaskMap->size(), 1u);

  // The battle log is taken over as the very same map, unlike the car, talent and offer rows
  // above.
  EXPECT_EQ(GameData::localUserBattleLogMap, logs);
  EXPECT_FALSE(GameData::localCurrentTeammateMap->contains(77));
  EXPECT_EQ(GameData::localCurrentTeammateMap->size(), 4u);
  EXPECT_TRUE(LoggedError("userCurrentTeammateMap"));
}

TEST_F(GameDataBuild, AStoredProfileKeepsItsEquipmentAndAGapFindsTheFirstOwned) {
  UserProfile& up = FilledProfile();
  for (int id : {11, 12}) {
    auto mask = std::make_shared<UserItemEquipment>();
    mask->setId(id);
    mask->setType(1);
    up.getUserMaskMap()->emplace(id, mask);
  }
  // Mask 99 isn't owned. The build must log that and fall back to the first owned mask, 11, so
  // that the current item exists.
  up.setUserCurrentMask(99);
  up.setUserAssetEquipmentUID(12);
  GameData::LoadSave();
  EXPECT_EQ(GameData::getLocalEquipmentId(EquipmentType::Mask), 11);
  EXPECT_TRUE(LoggedError("current mask 99"));
  // The counter stood at 12, so the missing gun gets 13 and then the missing bag gets 14. Starting
  // again from 1 could clash with ids already in use.
  EXPECT_EQ(GameData::localCurrentGun()->getId(), 13);
  EXPECT_EQ(GameData::localCurrentBag()->getId(), 14);
}

// Starts each test from a new player's rows. The base set-up runs first, so the profile is made on
// top of it.
class GameDataNumbers : public LiveState {
 protected:
  void SetUp() override {
    LiveState::SetUp();
    NewPlayer();
  }
};

TEST_F(GameDataNumbers, SumsAndChecks) {
  GameData::AddDiamond(4);
  // Sums stop at zero: 4 - 10 gives 0, not -6.
  GameData::AddDiamond(-10);
  EXPECT_EQ(GameData::diamond(), 0);

  GameData::AddCoin(150);
  // The stored 150 would cover 100, but the displayed 80 does not, so the purchase is refused
  // until the counter has caught up.
  GameData::displayCoin = 80;
  EXPECT_FALSE(GameData::HasEnoughCoin(100));
  GameData::AddCoin(-50);
  GameData::displayCoin = 100;
  EXPECT_TRUE(GameData::HasEnoughCoin(100));
  // Prices come as int and as int64_t, and both forms must give the same answer.
  EXPECT_TRUE(GameData::HasEnoughCoin(int64_t{100}));
  GameData::ResetCoinToZero();
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);

  // The maximum is capped at 999: 10 + 987 = 997 is kept as it is, 997 + 5 = 1002 becomes 999, and
  // a further add leaves it there.
  GameData::AddCaptureBossMaxLevel(987);
  EXPECT_EQ(GameData::captureBossMaxLevel(), 997);
  GameData::AddCaptureBossMaxLevel(5);
  EXPECT_EQ(GameData::captureBossMaxLevel(), 999);
  GameData::AddCaptureBossMaxLevel(5);
  EXPECT_EQ(GameData::captureBossMaxLevel(), 999);

  GameData::AddConsumeItemValue(ConsumeItemType::TalentBonusPotion, 3);
  EXPECT_EQ(GameData::getConsumeItemValue(4), 3);
  // Type 7 is outside the five types 0 to 4. The add must be ignored, the read must give 0, and no
  // neighbouring counter may change.
  GameData::AddConsumeItemValue(7, 3);
  EXPECT_EQ(GameData::getConsumeItemValue(7), 0);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(GameData::getConsumeItemValue(t), 0);

  GameData::SetCountingData(CountingDataType::MaximunDamage, 800);
  // A record value keeps the larger number, so 500 after 800 is ignored. A running total such as
  // the killed enemies is simply overwritten, even by a smaller number, and is summed by
  // AddCountingData.
  GameData::SetCountingData(CountingDataType::MaximunDamage, 500);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::MaximunDamage), 800);
  GameData::SetCountingData(CountingDataType::TotalKilledEnemies, 9);
  GameData::SetCountingData(CountingDataType::TotalKilledEnemies, 3);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::TotalKilledEnemies), 3);
  GameData::AddCountingData(CountingDataType::TotalKilledEnemies, 2);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::TotalKilledEnemies), 5);
}

// Separates the statistics that only rise from those that take whatever is set, including equal
// values and a reset to 0.
TEST_F(GameDataNumbers, StatisticsRiseOnlyWhereTheyShould) {
  struct Case {
    CountingDataType type;
    int64_t stored, set, expected;
  } cases[] = {
      {CountingDataType::MaximunDamage, 800, 500, 800},
      {CountingDataType::MaximunDamage, 500, 500, 500},
      {CountingDataType::MaximunDamage, 500, 801, 801},
      {CountingDataType::HighestCityLevel, 12, 3, 12},
      {CountingDataType::HighestCityLevel, 12, 13, 13},
      {CountingDataType::TotalKilledEnemies, 9, 3, 3},
      {CountingDataType::ShopRevenus, 9, 0, 0},
  };
  for (const Case& c : cases) {
    // The starting value goes straight into the row. Through SetCountingData the second case could
    // not start at 500, because the 800 left by the first would win.
    GameData::localCountingMap->at(static_cast<int32_t>(c.type))->setLongValue(c.stored);
    GameData::SetCountingData(c.type, c.set);
    EXPECT_EQ(GameData::getCountingData(c.type), c.expected)
        << static_cast<int>(c.type) << ": " << c.stored << " then " << c.set;
  }
  // 5,000,000,000 doesn't fit in 32 bits, so a narrowing on the way would show. Adding -1 then
  // gives 4,999,999,999: negative amounts are subtracted.
  GameData::AddCountingData(CountingDataType::StockRevenue, int64_t{5000000000});
  GameData::AddCountingData(CountingDataType::StockRevenue, -1);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::StockRevenue), 4999999999);
}

TEST_F(GameDataNumbers, EquipmentIdsAndOffers) {
  EXPECT_EQ(GameData::getLocalEquipmentId(EquipmentType::Item), -1);
  // There is no current item of this type: reading gives -1, and setting must do nothing and not
  // fail.
  GameData::setLocalEquipmentId(EquipmentType::Item, 5);
  // Type 1 is the mask. The setter doesn't check ownership: 44 is stored although the new player
  // has no such mask.
  GameData::setLocalEquipmentId(1, 44);
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCurrentMask(), 44);
  StaticHelper::GetUserProfile()->setUserAssetEquipmentUID(7);
  // Reading this advances the counter and stores it, so two reads give 8 and 9. Call it once per
  // new item and keep the result.
  EXPECT_EQ(GameData::localAssetEquipmentUID(), 8);
  EXPECT_EQ(GameData::localAssetEquipmentUID(), 9);
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserAssetEquipmentUID(), 9);

  GameData::SetCurrentFloor(10);
  // Captured so that the check below can prove that offer 2 draws nothing from the random
  // generator. A draw here would shift each later random result.
  auto state = platform::Random::GetState();
  auto coinOffer = GameData::RandomShopAdsItem(2);
  EXPECT_EQ(coinOffer->getItemId(), 0);
  EXPECT_EQ(coinOffer->getCount(), 1350);
  EXPECT_EQ(platform::Random::GetState(), state);
}

// The number must follow its encoded text and the profile's key, however either is changed. A
// remembered value that misses one of these routes would go stale, and the steps below try them
// one by one.
TEST_F(GameDataNumbers, TheFloorReadsEveryChangeOfItsTextOrKey) {
  EXPECT_EQ(GameData::currentFloor(), 1);
  GameData::SetCurrentFloor(7);
  EXPECT_EQ(GameData::currentFloor(), 7);
  GameData::AddCurrentFloor(2);
  EXPECT_EQ(GameData::currentFloor(), 9);
  // Written straight into the row, as the live-state build does.
  UserValue& row = *GameData::localValueMap->at(static_cast<int32_t>(ValueType::CurrentFloor));
  row.setStringValue(SpecialValue::IntValueToString(12));
  EXPECT_EQ(GameData::currentFloor(), 12);
  // The same text under another key is another number.
  const std::string text = SpecialValue::IntValueToString(5);
  row.setStringValue(text);
  EXPECT_EQ(GameData::currentFloor(), 5);
  UserProfile& up = *StaticHelper::GetUserProfile();
  std::string key = up.getUserValueKey();
  // Moves each character one on, with '8' wrapping to '0'. The key keeps its length while every
  // character in it differs from before.
  for (char& c : key) c = c == '8' ? '0' : static_cast<char>(c + 1);
  up.setUserValueKey(key);
  const int32_t underNewKey = SpecialValue::getIntValue(text);
  // If the new key happened to decode the text to 5 again, the next check would pass even with a
  // stale number, so the test stops here.
  ASSERT_NE(underNewKey, 5);
  EXPECT_EQ(GameData::currentFloor(), underNewKey);
  // A damaged text reads as 0, with its error.
  platform::Log::Clear();
  row.setStringValue("");
  EXPECT_EQ(GameData::currentFloor(), 0);
  EXPECT_TRUE(LoggedError("not a number"));
  // A damaged row can be repaired by a plain set; the earlier failed read must not stick.
  GameData::SetCurrentFloor(3);
  EXPECT_EQ(GameData::currentFloor(), 3);
}

TEST_F(GameDataNumbers, TowerFloorsCountFromTheGroundWithoutAGap) {
  GameData::localTowerMap->at(0)->setHasUnlocked(true);
  GameData::localTowerMap->at(2)->setHasUnlocked(true);
  // Tower rows 0 and 2 are unlocked. The highest floor counts up from the ground and stops at the
  // first locked row, so it is 1 + 1 = 2, while the plain count takes both rows.
  EXPECT_EQ(GameData::localCurrentTowerMaxFloor(), 2);
  EXPECT_EQ(GameData::UnlockedTowerCount(), 2);
  // Item 4 is placed on floor 1, which is open, and on floor 5, which is still locked. Only the
  // open one counts, hence 1.
  GameData::localUndergroundMap->at(1)->getUserRoomMap()->at(2)->setItemId(4);
  GameData::localUndergroundMap->at(5)->getUserRoomMap()->at(0)->setItemId(4);
  EXPECT_EQ(GameData::getUndergroundBonusTypeTotalCount(4), 1);
}

// With no battle player there is nothing to read a bonus from, so the result has to be 0 and not a
// failure.
TEST_F(GameDataNumbers, BonusesComeFromTheBattlePlayerOrAreZero) {
  EXPECT_EQ(GameData::localCoinBonus(), 0.0f);
  auto& obj = platform::SceneObject::Create("Battle");
  auto& battle = obj.Add<BattleManager>();
  auto& player = obj.Add<HumanController>();
  battle.players = {platform::Ref<HumanController>(player)};
  // The percentages are added and then divided: 40 + 10 = 50 per cent, read as 0.5.
  player._equipmentBonus.coinBonus = 40;                      // with the first car's 10 per cent
  GameData::localBonusPotionTimeMap->at(1)->setIntValue(1);  // experience potion: 200 per cent
  EXPECT_EQ(GameData::localCoinBonus(), 0.5f);
  EXPECT_EQ(GameData::localExpBonus(), 2.0f);
  EXPECT_EQ(player.abilityData.currnetCoinBonus, 0.5f);  // the mirror the facade reads
  GameData::SetCurrentFloor(10);
  EXPECT_EQ(Formula::getFinishedShopTargetCoin(), 25);
}

// The city HUD, notice bar and effect manager the roads talk to.
class GameDataRoads : public GameDataNumbers {
 protected:
  void SetUp() override {
    GameDataNumbers::SetUp();
    auto& hudObj = platform::SceneObject::Create("HUD");
    hud = &hudObj.Add<InterfaceManager>();
    bar = &platform::SceneObject::Create("ExpBar", &hudObj).Add<platform::Image>();
    // A known start of 0 is what makes the half-way fill in the first test below predictable.
    bar->SetFillAmount(0);
    text = &platform::SceneObject::Create("ExpText", &hudObj).Add<platform::Label>();
    levelLabel = &platform::SceneObject::Create("LevelText", &hudObj).Add<platform::Label>();
    hud->expBar = bar;
    hud->expText = text;
    hud->levelText = levelLabel;
    notices = &platform::SceneObject::Create("Notices").Add<NoticeManager>();
    auto& fxObj = platform::SceneObject::Create("Effects");
    effects = &fxObj.Add<VisualEffectManager>();
    particles = &platform::SceneObject::Create("LevelUpPS", &fxObj);
    // Starts hidden, so finding it active later shows that a level-up switched it on.
    particles->SetActive(false);
    effects->psLevelUp = particles;
  }
  int CountNotices(NoticeType type) const {
    int n = 0;
    // Queued or already moved onto the bar.
    for (const auto& n2 : notices->notices) n += n2.type == type;
    for (const auto& n2 : notices->currentNotices) n += n2.type == type;
    return n;
  }

  // Plain pointers to objects owned by the scene. Once a scene object has been destroyed, its
  // pointer here must not be used again.
  InterfaceManager* hud = nullptr;
  platform::Image* bar = nullptr;
  platform::Label* text = nullptr;
  platform::Label* levelLabel = nullptr;
  NoticeManager* notices = nullptr;
  VisualEffectManager* effects = nullptr;
  platform::SceneObject* particles = nullptr;
};

TEST_F(GameDataRoads, ExperienceBelowTheNextLevelFillsTheBar) {
  // Level 1 needs 6 experience, so 3 fills half the bar.
  GameData::AddExp(3);
  EXPECT_EQ(GameData::exp(), 3);
  StepSeconds(0.15f);
  EXPECT_NEAR(bar->fillAmount(), 0.25f, 0.03f);  // half way through 0.3 s, linear
  // The display value is a percentage and not points. Half way towards 50 it is near 25, with a
  // margin for the size of the time steps.
  EXPECT_NEAR(GameData::displayExp, 25, 3);
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
  EXPECT_EQ(text->text(), "50 %");
  EXPECT_EQ(GameData::displayExp, 50);
  EXPECT_EQ(GameData::level(), 1);
}

TEST_F(GameDataRoads, TheBarFollowsTheStoredExperience) {
  struct Case {
    int32_t start, add, stored;
    float fill;
    const char* text;
  } cases[] = {{0, -5, 0, 0.0f, "0 %"}, {4, -3, 1, 1.0f / 6.0f, "16 %"}, {2, 3, 5, 5.0f / 6.0f, "83 %"}};
  for (const Case& c : cases) {
    GameData::localValueMap->at(static_cast<int32_t>(ValueType::Exp))
        ->setStringValue(SpecialValue::IntValueToString(c.start));
    // Half full matches none of the expected fills, so the bar has to move in each case, including
    // the one that ends at 0.
    bar->SetFillAmount(0.5f);
    GameData::AddExp(c.add);
    // Longer than the 0.3 s animation, so the final fill is reached before it is checked.
    StepSeconds(0.4f);
    EXPECT_EQ(GameData::exp(), c.stored) << c.start << c.add;
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill) << c.start << c.add;
    EXPECT_EQ(text->text(), c.text) << c.start << c.add;
  }
  EXPECT_EQ(GameData::level(), 1);
}

TEST_F(GameDataRoads, ReachingTheNextLevelLevelsUpWhenTheBarIsFull) {
  // 10 is past the 6 that level 1 needs. The level-up waits for the full bar, and until then the
  // stored experience stays at 10.
  GameData::AddExp(10);
  EXPECT_EQ(GameData::exp(), 10);
  StepSeconds(0.25f);
  EXPECT_EQ(GameData::level(), 1);  // still animating
  StepSeconds(0.1f);
  EXPECT_EQ(GameData::level(), 2);
  // Experience above the requirement is not carried over: the surplus 10 - 6 = 4 is lost.
  EXPECT_EQ(GameData::exp(), 0);
  EXPECT_EQ(text->text(), "0 %");
  EXPECT_EQ(levelLabel->text(), "2");
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_TRUE(particles->activeSelf());
  ASSERT_EQ(CountNotices(NoticeType::Levelup), 1);
  // The notice carries the level just reached, not the number of levels gained.
  EXPECT_EQ(notices->notices.front().value, 2);
  StepSeconds(1.3f);
  // The effect also has to switch itself off again; nothing in the test hides it.
  EXPECT_FALSE(particles->activeSelf());
}

// The first add already reaches the limit of 6, and the second arrives while the bar is still
// filling. The pending level-up must be replaced and not doubled, so 12 points still give one
// level and leave 0.
TEST_F(GameDataRoads, TwoAddsDuringTheFullBarGiveOneLevel) {
  GameData::AddExp(6);
  StepSeconds(0.1f);
  GameData::AddExp(6);
  StepSeconds(1.0f);
  EXPECT_EQ(GameData::level(), 2);
  EXPECT_EQ(GameData::exp(), 0);
  EXPECT_EQ(CountNotices(NoticeType::Levelup), 1);
}

TEST_F(GameDataRoads, TheCapStopsExperienceAndLevels) {
  // 1 + 119 = 120, the highest level. There experience is discarded and no animation may start, or
  // its end could trigger another level-up.
  GameData::TestAddLevel(119);
  GameData::AddExp(1000);
  EXPECT_EQ(GameData::exp(), 0);
  EXPECT_FALSE(platform::Tweens::IsTweening(*text));
  EXPECT_FALSE(platform::Tweens::IsTweening(*bar));
  StepSeconds(0.5f);
  EXPECT_EQ(GameData::level(), 120);
  EXPECT_EQ(bar->fillAmount(), 0.0f);

  struct Case {
    int start, add, expected, notices;
    bool effect;
  } cases[] = {{119, 1, 120, 1, true}, {120, 1, 120, 0, false}, {118, 5, 118, 0, false}, {118, 2, 120, 1, true}};
  for (const Case& c : cases) {
    // The difference can be negative, as when going from 120 back to 119. Notices and particles
    // are reset after this jump, so what is counted below comes from AddLevel alone.
    GameData::TestAddLevel(c.start - GameData::level());
    notices->notices.clear();
    particles->SetActive(false);
    GameData::AddLevel(c.add);
    EXPECT_EQ(GameData::level(), c.expected) << c.start << "+" << c.add;
    EXPECT_EQ(CountNotices(NoticeType::Levelup), c.notices) << c.start << "+" << c.add;
    EXPECT_EQ(particles->activeSelf(), c.effect) << c.start << "+" << c.add;
    if (c.notices == 1) {
      // For the jump from 118 to 120 the single notice names the final level, 120.
      EXPECT_EQ(notices->notices.front().value, c.expected);
    }
  }
}

TEST_F(GameDataRoads, UnlockNoticesFromTutorialStepFifteen) {
  // The first car that opens above level 1, and what else opens there.
  int carLevel = 0, carId = -1;
  for (const auto& [id, car] : GameDatabase::carMap) {
    if (car->getUnlockLevel() > 1) {
      carLevel = car->getUnlockLevel();
      carId = id;
      break;
    }
  }
  // Without a car that opens above level 1, the steps below would work with level 0 and id -1.
  ASSERT_GT(carLevel, 1);
  auto tips = &platform::SceneObject::Create("CarTips");
  tips->SetActive(false);
  hud->topButtonTips[2] = tips;  // the car button's tip

  GameData::setLocalTutorialIndex(14);
  // Puts the player one level below the car: with an unlock level of 5, 1 + 3 = 4, and the next
  // AddLevel reaches 5.
  GameData::TestAddLevel(carLevel - 2);
  GameData::AddLevel(1);
  // At tutorial step 14 the level-up itself is still announced, but neither the car notice nor the
  // button's tip may appear.
  EXPECT_EQ(CountNotices(NoticeType::Levelup), 1);
  EXPECT_EQ(CountNotices(NoticeType::NewCar), 0);
  EXPECT_FALSE(tips->activeSelf());

  GameData::setLocalTutorialIndex(15);
  // Steps back and climbs the same level again, so the tutorial step is the only thing that
  // differs from the first try.
  GameData::TestAddLevel(-1);
  GameData::AddLevel(1);
  ASSERT_EQ(CountNotices(NoticeType::NewCar), 1);
  bool found = false;
  // The queue already holds level-up notices and perhaps other unlocks, so the car is searched for
  // by type and id and not by position.
  for (const auto& n : notices->notices) found |= n.type == NoticeType::NewCar && n.value == carId;
  EXPECT_TRUE(found);
  EXPECT_TRUE(tips->activeSelf());
}

// Builds the expected notices from the same tables the game uses, so new rows in those tables need
// no change here. What is fixed is the order: level-up first, then cars, buddies and talents, each
// in table order.
TEST_F(GameDataRoads, EveryLevelUpToTheCapGivesItsUnlockNoticesInOrder) {
  struct Tip {
    TopUIViewType type;
    size_t index;
  } tipFields[] = {{TopUIViewType::Car, 2}, {TopUIViewType::Buddy, 5}, {TopUIViewType::Talent, 1}};
  for (const Tip& t : tipFields) {
    auto* tip = &platform::SceneObject::Create("Tip");
    tip->SetActive(false);
    hud->topButtonTips[t.index] = tip;
  }
  GameData::setLocalTutorialIndex(15);
  std::vector<std::pair<NoticeType, int32_t>> expected;
  int newCars = 0, newBuddies = 0, newTalents = 0;
  // Starts at 2 because a new player already has level 1, and ends at the cap of 120. That makes
  // 119 level-ups.
  for (int32_t lv = 2; lv <= 120; ++lv) {
    expected.emplace_back(NoticeType::Levelup, lv);
    for (const auto& [id, row] : GameDatabase::carMap) {
      // The comma keeps both the entry and the count under the one if. Splitting them into two
      // statements without braces would count every row.
      if (row->getUnlockLevel() == lv) expected.emplace_back(NoticeType::NewCar, row->getId()), ++newCars;
    }
    for (const auto& [id, row] : GameDatabase::buddyMap) {
      if (row->getUnlockLevel() == lv) expected.emplace_back(NoticeType::NewBuddy, row->getId()), ++newBuddies;
    }
    for (const auto& [id, row] : GameDatabase::talentMap) {
      if (row->getUnlockedLevel() == lv) expected.emplace_back(NoticeType::NewTalent, row->getId()), ++newTalents;
    }
    GameData::AddLevel(1);
  }
  // If a table opened nothing in this range, its place in the order would go untested without a
  // word, so each kind must occur at least once.
  ASSERT_GT(newCars, 0);
  ASSERT_GT(newBuddies, 0);
  ASSERT_GT(newTalents, 0);
  // Sizes must match before the loop indexes both lists. No time has been stepped, so the notices
  // are looked for in the queue itself.
  ASSERT_EQ(notices->notices.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(notices->notices[i].type, expected[i].first) << i;
    EXPECT_EQ(notices->notices[i].value, expected[i].second) << i;
  }
  for (const Tip& t : tipFields) EXPECT_TRUE(hud->topButtonTips[t.index]->activeSelf()) << static_cast<int>(t.type);
  EXPECT_EQ(GameData::level(), 120);
}

TEST_F(GameDataRoads, WithoutTheHudTheLevelStillRisesWhenTheBarWouldBeFull) {
  // Removes the HUD and with it the bar whose animation would time the level-up. From here on the
  // test looks only at stored numbers and notices.
  platform::DestroyNow(hud->object());
  GameData::AddExp(10);
  EXPECT_EQ(GameData::exp(), 10);
  StepSeconds(0.1f);
  GameData::AddExp(1);  // restarts the wait, still one level
  // 0.35 s have passed since the first add but only 0.25 s since the second. Level 1 here shows
  // that the 0.3 s wait began anew.
  StepSeconds(0.25f);
  EXPECT_EQ(GameData::level(), 1);
  EXPECT_EQ(GameData::exp(), 11);
  StepSeconds(0.1f);
  EXPECT_EQ(GameData::level(), 2);
  // As with the HUD present, the whole 11 is spent on one level and nothing is carried over.
  EXPECT_EQ(GameData::exp(), 0);
  EXPECT_EQ(CountNotices(NoticeType::Levelup), 1);
}

// The build takes a stored equipment row over only where no one else can see
// it; a row someone else holds, or one with its own header state, is copied
// as before, so the holder's record is not the live one.
TEST_F(GameDataBuild, StoredEquipmentMovesOnlyWhenNothingElseHoldsIt) {
  UserProfile& up = FilledProfile();
  auto held = std::make_shared<UserItemEquipment>();
  held->setId(21);
  held->setLevel(4);
  auto compressed = std::make_shared<UserItemEquipment>();
  compressed->setId(22);
  compressed->setCompressed(true);
  // The braced list holds extra references to both rows, but only until the loop ends, so it
  // doesn't count as a holder when LoadSave runs.
  for (auto& row : {held, compressed}) up.getUserGunMap()->emplace(row->getId(), row);
  auto alone = std::make_shared<UserItemEquipment>();
  alone->setId(23);
  // A plain pointer identifies the record later without owning it. A second shared pointer would
  // make the row held elsewhere and force a copy.
  const UserItemEquipment* aloneRecord = alone.get();
  // Moving the pointer in leaves the map as the only owner, which is the condition for the row to
  // be taken over.
  up.getUserGunMap()->emplace(23, std::move(alone));
  up.setUserCurrentGun(21);
  compressed.reset();  // only its header keeps it from moving now
  GameData::LoadSave();

  const auto& live = *GameData::localGunMap;
  ASSERT_EQ(live.size(), 3u);
  // The test still holds row 21, so the live row is another object with the same level.
  EXPECT_NE(live.at(21), held);
  EXPECT_EQ(live.at(21)->getLevel(), 4);
  // The copy starts with fresh header state, so the flag set on the stored row is gone.
  EXPECT_FALSE(live.at(22)->getCompressed());
  EXPECT_EQ(live.at(23).get(), aloneRecord);  // held by its map alone: moved over
  held->setLevel(9);  // the holder's record is not the profile's
  EXPECT_EQ(GameData::localCurrentGun()->getLevel(), 4);

  // A second build over the same profile keeps every row and its bytes.
  auto before = StaticHelper::UserProfileToByteArray();
  // Becomes a second owner of a row that moved the first time. The next build must therefore copy
  // it, yet the saved bytes must not change.
  auto row23 = live.at(23);
  GameData::LoadSave();
  EXPECT_EQ(StaticHelper::UserProfileToByteArray(), before);
  // Reads the map through GameData again, since the reference above was bound to the first build's
  // map.
  EXPECT_NE(GameData::localGunMap->at(23), row23);  // still held here, so copied
}

// Rows the build takes over get exactly the values a copied row gets: the
// defaults where their map lays no stored field over them. The same stored
// profile built once with every row free to move and once with every row
// held elsewhere (so copied) gives the same bytes.
TEST_F(GameDataBuild, MovedAndCopiedRowsGiveTheSameLiveState) {
  UserProfile& player = NewPlayer();
  for (auto& [id, talent] : *player.getUserTalentMap()) {
    talent->setLevel(77);  // not a stored field of talents: the build resets it
    // Alternating flags make a lost or defaulted value visible, as a uniform one might equal the
    // default.
    talent->setIsNew(id % 2 == 0);
  }
  At(*player.getUserTowerMap(), 3, "tower")->setAssignId(5);
  At(*player.getUserCountingMap(), 2, "counting")->setIntValue(9);  // reset: only the long value is kept
  At(*player.getUserCountingMap(), 2, "counting")->setLongValue(123456);
  // Id 500 is outside the ten counting rows, so the build has to drop it and can't reuse the
  // stored map as it is.
  auto dropped = std::make_shared<UserSetting>();
  dropped->setId(500);
  player.getUserCountingMap()->emplace(500, dropped);
  auto floor7 = At(*player.getUserUndergroundMap(), 7, "underground");
  floor7->setHasUnlocked(true);
  At(*floor7->getUserRoomMap(), 1, "rooms")->setItemId(4);
  At(*floor7->getUserRoomMap(), 1, "rooms")->setAssignId(8);  // not a stored field of rooms: reset
  At(*floor7->getUserRoomMap(), 2, "rooms")->setIsNew(false);  // nor this
  auto floor9Rooms = At(*player.getUserUndergroundMap(), 9, "underground")->getUserRoomMap();
  floor9Rooms->erase(0);  // the build puts room 0 back first
  At(*floor9Rooms, 2, "rooms")->setLevel(6);
  player.getUserUndergroundMap()->erase(12);  // the build makes floor 12 anew
  // Both builds start from these bytes. Reading them back gives new rows, so the pointers this
  // test still holds to the first profile don't count as holders.
  const std::vector<uint8_t> saved = StaticHelper::UserProfileToByteArray();

  // Installs a fresh profile from the bytes, builds the live state and returns its bytes. The flag
  // decides whether the rows have a second owner during the build.
  auto build = [&](bool holdEveryRow) {
    auto profile = StaticHelper::ByteArrayToUserProfile(saved);
    // The void type lets one list own rows of different types. It lives to the end of the lambda,
    // so the rows stay shared throughout LoadSave.
    std::vector<std::shared_ptr<void>> held;
    if (holdEveryRow) {
      for (auto& [id, row] : *profile->getUserTalentMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserTowerMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserCountingMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserValue()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserBuddyMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserCarMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserBonusPotionTime()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserCurrentTeammateMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserCurrentTalentIndexMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserGunMap()) held.push_back(row);
      for (auto& [id, row] : *profile->getUserUndergroundMap()) held.push_back(row);
    }
    // Taken as plain addresses on purpose: keeping a shared pointer here would stop the row from
    // moving in the run where it should.
    const UserUnderground* storedFloor = At(*profile->getUserUndergroundMap(), 7, "underground").get();
    const UserUnlockItem* storedTalent = profile->getUserTalentMap()->begin()->second.get();
    // Maps whose every row moves over in order serve as the live maps themselves.
    const void* storedTalents = profile->getUserTalentMap().get();
    const void* storedGuns = profile->getUserGunMap().get();
    const void* storedCounting = profile->getUserCountingMap().get();
    StaticHelper::UpdateUserProfile(profile);
    // The same seed gives both builds the same random draws; otherwise their bytes could differ
    // for a reason unrelated to moving or copying.
    platform::Random::Seed(99);
    // Otherwise the second build could pass on the error the first one logged for row 500.
    platform::Log::Clear();
    GameData::LoadSave();
    EXPECT_TRUE(LoggedError("userCountingMap: a stored row with id 500"));
    // The addresses must be equal exactly when nothing else held the row: true in the free run,
    // false in the held one.
    EXPECT_EQ(GameData::localTalentMap->begin()->second.get() == storedTalent, !holdEveryRow);
    EXPECT_EQ(GameData::localTalentMap.get() == storedTalents, !holdEveryRow);
    EXPECT_EQ(GameData::localGunMap.get() == storedGuns, !holdEveryRow);
    EXPECT_NE(GameData::localCountingMap.get(), storedCounting);  // a dropped row: a map anew
    // The stored 77 was set on a field talents don't keep, so both a moved and a copied row must
    // end at the default 1.
    EXPECT_EQ(GameData::localTalentMap->begin()->second->getLevel(), 1);
    EXPECT_EQ(At(*GameData::localCountingMap, 2, "counting")->getIntValue(), 0);
    EXPECT_EQ(At(*GameData::localCountingMap, 2, "counting")->getLongValue(), 123456);
    EXPECT_EQ(At(*GameData::localTowerMap, 3, "tower")->getAssignId(), 5);
    const auto& floor = At(*GameData::localUndergroundMap, 7, "underground");
    // Floors follow the same rule as flat rows, and the rooms inside them must also lose the
    // fields that aren't kept.
    EXPECT_EQ(floor.get() == storedFloor, !holdEveryRow);
    EXPECT_TRUE(floor->getHasUnlocked());
    EXPECT_EQ(At(*floor->getUserRoomMap(), 1, "rooms")->getItemId(), 4);
    EXPECT_EQ(At(*floor->getUserRoomMap(), 1, "rooms")->getAssignId(), -1);
    EXPECT_TRUE(At(*floor->getUserRoomMap(), 2, "rooms")->getIsNew());
    const auto& rooms9 = *At(*GameData::localUndergroundMap, 9, "underground")->getUserRoomMap();
    // Room 0 was erased before saving, so it has to be made again and must come first, ahead of
    // the stored rooms 1 and 2.
    EXPECT_EQ(rooms9.begin()->first, 0);
    EXPECT_EQ(At(rooms9, 2, "rooms")->getLevel(), 6);
    EXPECT_EQ(GameData::localUndergroundMap->size(), 100u);
    // The size alone would not show where floor 12 was put back. It has to stand at position 12
    // and not at the end.
    EXPECT_EQ(GameData::localUndergroundMap->nth(12)->first, 12);
    return StaticHelper::UserProfileToByteArray();
  };
  // Each call installs its own profile, so it makes no difference which of the two the compiler
  // runs first.
  EXPECT_EQ(build(false), build(true));
}

}  // namespace
}  // namespace game
