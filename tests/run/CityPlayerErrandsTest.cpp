// The runner's city scene with the scripted city player on its errands, all
// by taps: a shop room's pay is collected at its button and the tower gets
// a floor for the next room kind it lacks; a stronger buddy takes the seat
// of a weaker one on the teammate screen; the wheel turns its free turn and
// then paid ones while the diamonds cover them with the potions' left over;
// held by a boss below its highest floor it levels its items before it saves.
// A better gun far down a long list is dragged into view, looked at and worn.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "CityPlayerFixture.h"
#include "PlayerInput.h"
#include "platform/core/SceneObject.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/world/BattleManager.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace {

using game::GameData;

class CityPlayerErrands : public testrun::CityPlayerFixture {
 protected:
  static bool Built(int32_t room) {
    for (const auto& [id, floor] : *GameData::localTowerMap)
      if (floor && floor->getHasUnlocked() && floor->getItemId() == room) return true;
    return false;
  }
};

// Every floor holds a room and the casino rooms stand; a shop's countdown
// has run out. The visit collects the shop at its collect button, and the
// special points and coins buy a floor and build the cheapest kind missing.
TEST_F(CityPlayerErrands, AShopsPayIsCollectedAtItsButtonAndTheNextMissingRoomKindGetsAFloor) {
  PastTheTutorials();
  WheelTurnedToday();
  const int32_t rooms[] = {0, 1, 2, 3, 13, 14, 9};
  for (int32_t slot = 0; slot < 7; ++slot) {
    auto floor = GameData::localTowerMap->at(slot);
    floor->setHasUnlocked(true);
    floor->setItemId(rooms[slot]);
    floor->setLevel(10);  // the fighting rooms past the levels that come first
  }
  auto shop = GameData::localTowerMap->at(6);
  shop->setLevel(2);
  shop->setCount(0);
  ASSERT_EQ(GameData::localCurrentTowerMaxFloor(), 8);
  // The underground floors a player wants stand (they would keep points back).
  for (int32_t id = 0; id < content::CityPlayer::kUndergroundFloorsWanted; ++id)
    GameData::localUndergroundMap->at(id)->setHasUnlocked(true);
  // Room 4 (50 points) is the cheapest kind missing; the next floor costs 75 points and 1,500 coins.
  const int32_t points = game::Formula::getTowerPurchaseFloorBySpecialPoint(8) + 50;
  GameData::AddSpecialPoint(points - GameData::specialPoint());
  GameData::displaySpecialPoint = GameData::specialPoint();
  GameData::AddCoin(5000);
  GameData::displayCoin = GameData::coin();
  const int64_t revenue = GameData::getCountingData(game::CountingDataType::ShopRevenus);

  ASSERT_TRUE(PlayedUntil([] { return Built(4); }, 600));
  Played(120);
  EXPECT_GE(Figure("towerShopsCollected"), 1);
  EXPECT_EQ(GameData::getCountingData(game::CountingDataType::ShopRevenus), revenue + 2 * 100);
  EXPECT_GE(shop->getCount(), 1);  // counting down from 900 again
  EXPECT_EQ(GameData::localCurrentTowerMaxFloor(), 9);
  EXPECT_EQ(Figure("towerFloorsBought"), 1);
  EXPECT_EQ(Figure("towerRoomsBuilt"), 1);
  EXPECT_LT(GameData::specialPoint(), points - 75 - 50 + 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The first buddy (attack 2) sits in the one-seat car's seat; a bought
// buddy of attack 105 sits nowhere. The player views the seat, removes the
// weak buddy and picks the strong one from the selector.
TEST_F(CityPlayerErrands, AStrongerBuddySittingNowhereTakesTheWeakerOnesSeat) {
  PastTheTutorials();
  WheelTurnedToday();
  for (int32_t id : {0, 4}) GameData::localBuddyMap->at(id)->setHasUnlocked(true);
  GameData::localCarMap->at(1)->setHasUnlocked(true);
  GameData::setLocalCurrentCar(1);
  ASSERT_EQ(game::TeammateViewHandler::SeatSize(), 1);
  game::TeammateViewHandler::Seat(0, 0);
  const int64_t seated = Figure("buddiesSeated");  // the first buddy, seated on a new profile's empty seat
  // Levels of the seated buddy are not what a player would buy here.
  GameData::AddCoin(-GameData::coin());
  GameData::displayCoin = 0;

  ASSERT_TRUE(PlayedUntil([] { return game::TeammateViewHandler::Seated(0) == 4; }, 300));
  EXPECT_EQ(Figure("buddiesSeated"), seated + 1);
  game::TeammateViewHandler* team = game::TeammateViewHandler::instance.get();
  ASSERT_NE(team, nullptr);
  EXPECT_TRUE(PlayedUntil([&] { return !team->isOpen(); }, 10));
  Played(120);
  // Nothing better sits nowhere: the seat stays.
  EXPECT_EQ(game::TeammateViewHandler::Seated(0), 4);
  EXPECT_EQ(Figure("buddiesSeated"), seated + 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// From its daily notice the wheel turns its free turn, then paid turns of
// 20 diamonds while both potions' prices stay covered.
TEST_F(CityPlayerErrands, TheWheelTurnsItsFreeTurnThenPaidOnesWhileThePotionsStayCovered) {
  PastTheTutorials();
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  game::SpinDrawHandler* wheel = game::SpinDrawHandler::instance.get();
  ASSERT_TRUE(bar && wheel);
  const int32_t keep = game::ShopViewHandler::getPurchaseItemDiamondValue(0) +
                       game::ShopViewHandler::getPurchaseItemDiamondValue(1);
  GameData::AddDiamond(keep + 2 * game::Formula::getSpinWheelByDiamond() + 5 - GameData::diamond());
  GameData::displayDiamond = GameData::diamond();
  GameData::setLocalFreeSpinWheelTime(0);
  bar->AddNoticeList(game::NoticeType::SpinWheel);

  ASSERT_TRUE(PlayedUntil([&] { return Figure("wheelSpins") >= 3 && !wheel->group->activeSelf(); }, 120));
  EXPECT_EQ(Figure("wheelSpins"), 3);
  EXPECT_EQ(Figure("paidWheelSpins"), 2);
  EXPECT_GT(GameData::localFreeSpinWheelTime(), 86000);
  // Two paid turns; the third would dip into the potions' diamonds.
  EXPECT_EQ(GameData::diamond(), keep + 5);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// After a travel a boss below the highest floor holds the player, its items
// back at level 1. The coins the tower's next floor would keep back go to
// the worn items' levels first.
TEST_F(CityPlayerErrands, HeldByABossBelowItsHighestFloorItLevelsTheItemsBeforeItSaves) {
  PastTheTutorials();
  WheelTurnedToday();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  // Every floor holds a room, kinds are missing and the points cover the
  // next floor: its 2,300 coins are kept back from other purchases.
  for (int32_t slot = 0; slot < 11; ++slot) {
    auto floor = GameData::localTowerMap->at(slot);
    floor->setHasUnlocked(true);
    floor->setItemId(slot);
  }
  for (int32_t id = 0; id < content::CityPlayer::kUndergroundFloorsWanted; ++id)
    GameData::localUndergroundMap->at(id)->setHasUnlocked(true);
  GameData::AddSpecialPoint(100000 - GameData::specialPoint());
  GameData::displaySpecialPoint = GameData::specialPoint();
  // The tower shops' pay comes by the device clock and would carry the coins
  // past the floor's price: the clock stands still.
  clockFollowsFrames = false;
  // The highest floor reached so far, then back on floor 18's boss.
  GameData::SetCurrentFloor(45);
  Played(60);
  GameData::SetCurrentFloor(18);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  GameData::AddCoin(2000 - GameData::coin());
  GameData::displayCoin = GameData::coin();
  ASSERT_TRUE(PlayedUntil([&] { return Figure("bossFightsLost") >= 1; }, 300));
  // The levels are bought while the coins are below the floor's price (the
  // savings would hold them until the coins passed 2,300, some 700 s of the
  // car's pay away). A cheaper buddy level or a tower visit (no pay while
  // the city waits) may come first.
  const int64_t levels = Figure("equipmentLevelUps");
  ASSERT_TRUE(PlayedUntil([&] { return Figure("equipmentLevelUps") > levels; }, 180));
  EXPECT_LT(GameData::coin(), game::Formula::getTowerPurchaseFloorByCoin(GameData::localCurrentTowerMaxFloor()));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

// A long gun list: the better gun, new (its cell offers only its view),
// stands last, far below the list's window. The player drags the list to
// it, looks at it and wears it, and its next errands go on to others.
TEST_F(CityPlayerErrands, ABetterItemFarDownALongListIsDraggedToLookedAtAndWorn) {
  PastTheTutorials();
  WheelTurnedToday();
  auto worn = GameData::localGunMap->at(GameData::getLocalEquipmentId(0));
  worn->setQuality(1);
  worn->setLevel(game::Formula::getEquipmentMaxLevel(1));
  for (int32_t i = 0; i < 15; ++i) {
    auto filler = game::EquipmentGeneratorManager::RandomCustomEquipment(0, worn->getGunType(), game::EquipmentType::Gun);
    filler->setLevel(1);
    filler->setIsNewItem(false);
  }
  auto better = game::EquipmentGeneratorManager::RandomCustomEquipment(4, worn->getGunType(), game::EquipmentType::Gun);
  better->setLevel(worn->getLevel());
  ASSERT_TRUE(better->getIsNewItem());
  ASSERT_TRUE(PlayedUntil([&] { return GameData::getLocalEquipmentId(0) == better->getId(); }, 300));
  EXPECT_FALSE(better->getIsNewItem());
  EXPECT_EQ(Figure("itemsEquipped"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

// Past the tutorials the player taps the police box by the first station
// once the car's camera shows it: a police raid sets out at once, the box is
// gone, and the raid's fight is fought to its end like any other.
TEST_F(CityPlayerErrands, ThePoliceBoxIsTappedOnceItShowsAndARaidFollows) {
  PastTheTutorials();
  WheelTurnedToday();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(battle, nullptr);
  platform::SceneObject* box = content::PlayerInput::FindByPath("PoliceBox");
  ASSERT_NE(box, nullptr);
  bool raid = false;
  for (int i = 0; i < 600 * 60 && !raid; ++i) {
    Played(1);
    raid = battle->status == game::BattleManager::Status::WaitForPolice;
  }
  ASSERT_TRUE(raid);
  EXPECT_EQ(Figure("policeCalls"), 1);
  EXPECT_FALSE(box->activeInHierarchy());
  ASSERT_TRUE(PlayedUntil([&] { return battle->status == game::BattleManager::Status::StartPoliceBattle; }, 120));
  ASSERT_TRUE(PlayedUntil([&] { return !battle->IsBattle(); }, 300));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

}  // namespace
