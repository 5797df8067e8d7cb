// The tower: drawing, floors and their animation, shop rooms, building rooms,
// the room info panel and its buddies, the drag guard and travel.
#include <gtest/gtest.h>

#include "BuildingsFixture.h"
#include "city/buildings/tower/DragHandler.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewBuildingInfoHandler.h"
#include "city/buildings/tower/TowerViewCharacterInfoHandler.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/buildings/tower/TowerViewTravelHandler.h"
#include "city/CharacterContent.h"
#include "city/buildings/tower/TowerViewCharacterMoveNodeController.h"
#include "city/screens/NoticeManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "profile/UserBuddy.h"
#include "profile/UserItemEquipment.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"

namespace game {
namespace {

using testing::Buildings;

// Tests the tower from its drawing to its money: floors, shops, rooms, buddies and travel. A test
// usually writes floors straight into the profile, calls Refresh on the view to redraw the boxes,
// then presses a handler's button and checks the profile, the labels and the toast. Floor indexes
// start at 0 above the ground floor, so index 0 is shown as "2/F". Positions follow one rule: a
// box sits at 31 + 30 x index, and the roof at 31 + 30 x bought floors. Timed effects move on only
// when a test calls Step.
class Tower : public Buildings {
 protected:
  float RoofY() { return View().topTower->transform().localPosition().y; }
  TowerBuildingBoxData& Box(int32_t i) { return *View().boxes[static_cast<size_t>(i)]; }
  // Writes the floor directly, with no payment, and does not redraw: a Refresh has to follow
  // before the boxes show it. A buddy of -1 means nobody is assigned. The shop countdown is left
  // as it was, so tests that need one set it themselves.
  void Room(int32_t floor, int32_t room, int32_t level = 1, int32_t buddy = -1) {
    Floor(floor)->setHasUnlocked(true);
    Floor(floor)->setItemId(room);
    Floor(floor)->setLevel(level);
    Floor(floor)->setAssignId(buddy);
  }
};

TEST_F(Tower, EmptyTowerShowsRoofAt31AndDragLimit61) {
  View().Refresh();
  // The ground floor counts, so a tower with nothing bought has a max floor of 1, and two bought
  // floors give 3.
  EXPECT_EQ(GameData::localCurrentTowerMaxFloor(), 1);
  EXPECT_FLOAT_EQ(RoofY(), 31);
  // The drag limit lies one floor height above the roof: 31 + 30 x (0 + 1) = 61.
  EXPECT_FLOAT_EQ(View().dragHandler->outerTop, 61);
  for (auto& b : View().boxes) EXPECT_FALSE(b->object().activeSelf());
  EXPECT_EQ(View().homeTower->nameText->text(), "1/F t80000");
}

TEST_F(Tower, FloorBoxesShowNameLevelAndPosition) {
  Room(0, 0, 50);
  Room(1, 9, 3);
  BuyFloors(3);
  View().Refresh();
  EXPECT_EQ(Box(0).nameText->text(), "2/F  t80001");
  // Level 50 is the top, so the label shows the text t1027 in yellow in place of "Lv.50".
  EXPECT_EQ(Box(0).levelText->text(), "t1027");
  EXPECT_EQ(Box(0).levelText->color(), platform::Color::yellow());
  EXPECT_EQ(Box(1).levelText->text(), "Lv.3");
  EXPECT_EQ(Box(1).levelText->color(), platform::Color::white());
  // Floor index 2 is bought but has no room, so the name falls back to t1026.
  EXPECT_EQ(Box(2).nameText->text(), "4/F  t1026");
  // 31 + 30 x 2 = 91, the height the roof had before this floor was bought.
  EXPECT_FLOAT_EQ(Box(2).transform().localPosition().y, 91);
  EXPECT_TRUE(Box(2).object().activeSelf());
  EXPECT_FALSE(Box(3).object().activeSelf());
  EXPECT_FLOAT_EQ(RoofY(), 31 + 30 * 3);
  // Redrawing one floor keeps the max-level colour.
  View().RefreshBoxes(0);
  EXPECT_EQ(Box(0).levelText->color(), platform::Color::yellow());
}

TEST_F(Tower, BonusTextsSumLevelAndBuddy) {
  Room(0, 0, 2, 5);  // attack 2 x 80 with a buddy's 40
  Room(1, 6, 3);     // dodge 3 x 1
  Room(2, 9, 4, 1);  // a shop has no bonus slot
  View().Refresh();
  EXPECT_EQ(View().towerBonusTexts[0]->text(), "160+40%");
  // Room 6 writes to slot 5: room 3 gives no bonus and has no slot, so rooms after it move down by
  // one.
  EXPECT_EQ(View().towerBonusTexts[5]->text(), "3%");
  // An empty slot reads "0 %" with a space, while a filled one such as "3%" has none.
  EXPECT_EQ(View().towerBonusTexts[3]->text(), "0 %");
  View().PopupBonusDiscriptionButton(3);
  // Slot 3 belongs to room 4, again because room 3 is skipped, and its caption is 90001 + 4 =
  // t90005.
  EXPECT_EQ(Toast(), "t90005");
  View().PopupBonusDiscriptionButton(9);  // no bonus slot: an empty toast
  EXPECT_TRUE(popup->miniGroup->activeSelf());
  EXPECT_EQ(Toast(), "");
}

TEST_F(Tower, GroundActionButtonPulsesFromCityFive) {
  // Cities 4 and 5 stand on either side of the limit, so both a limit set too low and one set too
  // high are caught.
  GameData::SetCurrentFloor(4);
  View().Refresh();
  EXPECT_FALSE(View().groundTower->actionButton->activeSelf());
  GameData::SetCurrentFloor(5);
  View().Refresh();
  EXPECT_TRUE(View().groundTower->actionButton->activeSelf());
}

// The city car as the battle director sees it.
struct StandCar : CityCarLink {
  int stops = 0, continues = 0;
  void StopGame() override { ++stops; }
  void ContinueGame() override { ++continues; }
  void InitBossStage() override {}
  void InitPoliceStage() override {}
  void InitResetFloor() override {}
  void SetAgentStopped(bool) override {}
  void WarpToRandomRespawnPoint() override {}
};

TEST_F(Tower, EnteringNeedsABattleThatCanStop) {
  View().StartButton();  // no battle director: a wiring error, nothing opens
  EXPECT_TRUE(platform::Log::Contains("the scene holds no BattleManager"));
  EXPECT_EQ(Toast(), "");
  Battle();
  auto& car = platform::SceneObject::Create("car").Add<StandCar>();
  BattleManager::instance->car = platform::Ref<CityCarLink>(car);
  // The refusal depends on the car's status, so the same scene can show a refused and an accepted
  // entry.
  car.status = AIStatus::AttackBoss;  // a boss fight cannot stop
  View().PvpButton();
  EXPECT_EQ(Toast(), "t5009");
  car.status = AIStatus::Move;
  View().StartButton();
  // The car is set to waiting at once, while the stop itself follows later. This status is what
  // turns away the second tap.
  EXPECT_EQ(car.status, AIStatus::Waiting);
  View().StartButton();  // the second tap finds the car waiting
  EXPECT_EQ(Toast(), "t5009");
  Step(1.0f);
  // One stop after two taps: the refused tap must not have queued another. The panel opens
  // together with the stop, not at the tap.
  EXPECT_EQ(car.stops, 1);
  EXPECT_EQ(BattleManager::instance->status, BattleManager::Status::StopBattle);
  EXPECT_TRUE(View().group->activeSelf());
  View().CloseButton();
  EXPECT_FALSE(View().group->activeSelf());
  // Closing undoes the entry: the car is told to go on once, and the battle leaves its stopped
  // status.
  EXPECT_EQ(car.continues, 1);
  EXPECT_EQ(BattleManager::instance->status, BattleManager::Status::NonBattle);
}

// ---- floors ---------------------------------------------------------------------------

TEST_F(Tower, FloorPricesFollowTheMaxFloor) {
  struct Case {
    int32_t maxFloor;
    int32_t sp;
    int64_t coin;
  };
  // Special points cost 10 x max floor - 5, and coins twenty times that: for 3 floors 25 points
  // and 500 coins. The ground floor counts, so 15 is the price of the fifteenth and last purchase.
  for (Case c : {Case{1, 5, 100}, Case{3, 25, 500}, Case{15, 145, 2900}}) {
    EXPECT_EQ(Formula::getTowerPurchaseFloorBySpecialPoint(c.maxFloor), c.sp);
    EXPECT_EQ(Formula::getTowerPurchaseFloorByCoin(c.maxFloor), c.coin);
  }
  BuyFloors(2);
  // The button only asks. Nothing is paid until the question is confirmed, which is why the money
  // can be handed out after it.
  View().PurchaseFloorButton();
  ASSERT_TRUE(ConfirmShown());
  EXPECT_EQ(ConfirmText(), "t5005");
  // Coins first, then special points.
  EXPECT_EQ(ConfirmPrices(), (std::vector<std::string>{UnitValue(int64_t{500}).value(), UnitValue(int64_t{25}).value()}));
  // Exactly the price of both: the purchase must accept equality and take coins and points
  // together, leaving zero of each.
  Money(500, 25);
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::specialPoint(), 0);
  // Spent coins leave the HUD's counter at once, unlike collected ones, which wait for their
  // flight.
  EXPECT_EQ(GameData::displayCoin, 0);
  EXPECT_TRUE(Floor(2)->getHasUnlocked());
  // A new floor starts with -1, meaning no room.
  EXPECT_EQ(Floor(2)->getItemId(), -1);
  EXPECT_EQ(Box(2).nameText->text(), "4/F  t1026");
}

TEST_F(Tower, FifteenFloorsIsTheLimit) {
  BuyFloors(15);
  // The limit is tested before the question, so the player never confirms a floor that cannot be
  // had.
  View().PurchaseFloorButton();
  EXPECT_EQ(Toast(), "t5007");
  EXPECT_FALSE(ConfirmShown());
}

TEST_F(Tower, SpecialPointsAreTestedBeforeCoins) {
  Money(0, 0);
  // PurchaseFloor skips the question. Both currencies are short here, so the toast tells which is
  // tested first: t5004 stands for special points, t5001 for coins.
  View().PurchaseFloor();
  EXPECT_EQ(Toast(), "t5004");
  Money(0, 5);
  View().PurchaseFloor();
  EXPECT_EQ(Toast(), "t5001");
  EXPECT_FALSE(Floor(0)->getHasUnlocked());
  // Both tests must come before any payment, or the 5 points would be gone although the coins were
  // missing.
  EXPECT_EQ(GameData::specialPoint(), 5);
}

TEST_F(Tower, UnlockAnimationLiftsAndDropsTheRoof) {
  BuyFloors(2);
  View().Refresh();
  Money(1000, 100);
  View().PurchaseFloor();
  // The purchase has begun the animation, and isBuildDone stays false until its very end.
  EXPECT_FALSE(View().isBuildDone);
  View().PurchaseFloor();  // a second confirmation during the animation
  EXPECT_FALSE(Floor(3)->getHasUnlocked());
  Step(1.02f);
  // The roof rises to eight floors above the old height of two: 31 + 30 x 10 = 331.
  EXPECT_NEAR(RoofY(), 31 + 30 * (2 + 8), 0.01);
  // The drag limit is still that of two floors, 121; it grows only when the building is finished.
  EXPECT_FLOAT_EQ(View().dragHandler->outerTop, 31 + 30 * 3);
  Step(0.5f + 0.52f);
  // About two seconds in, the roof has come down to its new place for three floors, 31 + 90 = 121,
  // yet the building is not done.
  EXPECT_NEAR(RoofY(), 31 + 30 * 3, 0.01);
  EXPECT_FALSE(View().isBuildDone);
  Step(2.0f);
  EXPECT_TRUE(View().isBuildDone);
  // At the end the limit moves up by one floor to 151, the smoke goes and the new box appears.
  EXPECT_FLOAT_EQ(View().dragHandler->outerTop, 31 + 30 * 4);
  EXPECT_FALSE(View().groundSmoke->activeSelf());
  EXPECT_TRUE(Box(2).object().activeSelf());
}

// ---- shops ------------------------------------------------------------------------------

TEST_F(Tower, ShopPaysLevelTimesValuePlusBuddy) {
  Room(0, 10, 7, 2);
  // A countdown of 0 makes the shop ready to be collected.
  Floor(0)->setCount(0);
  View().Refresh();
  Money(0);
  Box(0).ActionButton();
  // Level 7 at 200 coins each is 1400, and the buddy adds another 200: 1600. The profile gets them
  // at once, so nothing is lost if the coin animation is cut short.
  EXPECT_EQ(GameData::coin(), 1600);
  EXPECT_EQ(GameData::displayCoin, 0);  // the HUD counter waits for the coins to fly in
  Step(3.0f);
  EXPECT_EQ(GameData::displayCoin, 1600);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::ShopRevenus), 1600);
  // Collecting starts the next countdown at 900 seconds, drawn as 15:00.
  EXPECT_EQ(Floor(0)->getCount(), 900);
  EXPECT_EQ(Box(0).timeText->text(), "15:00");
  // A bonus room pays nothing.
  Room(1, 0, 3);
  View().Refresh();
  Box(1).ActionButton();
  EXPECT_EQ(GameData::coin(), 1600);
}

TEST_F(Tower, ShopCountdownShowsThenOffersTheCollect) {
  Room(0, 9, 1);
  Floor(0)->setCount(1);
  View().Refresh();
  View().group->SetActive(true);
  View().RefreshShopTime();
  // A tick draws the time first and then lowers the count, so the label still says "01" while the
  // count is already 0.
  EXPECT_EQ(Box(0).timeText->text(), "01");
  EXPECT_EQ(Floor(0)->getCount(), 0);
  EXPECT_TRUE(Box(0).timeGroup->activeSelf());
  View().RefreshShopTime();
  // The next tick finds 0 and swaps the timer for the collect button. The count stays at 0 and
  // does not go negative.
  EXPECT_FALSE(Box(0).timeGroup->activeSelf());
  EXPECT_TRUE(Box(0).actionButton->activeSelf());
  EXPECT_EQ(Floor(0)->getCount(), 0);
}

TEST_F(Tower, ShopCountsDownWhileTheTowerIsClosed) {
  Room(0, 9, 1);
  Floor(0)->setCount(900);
  View().Refresh();
  // Five ticks more than the countdown has, to show that it stops at 0. The group was not switched
  // on, so time runs on but the collect button is not shown.
  for (int i = 0; i < 905; ++i) View().RefreshShopTime();
  EXPECT_EQ(Floor(0)->getCount(), 0);
  EXPECT_FALSE(Box(0).actionButton->activeSelf());
}

// ---- the tap guard and the drag ---------------------------------------------------------------

TEST_F(Tower, LongPressBlocksFloorTaps) {
  BuyFloors(1);
  View().Refresh();
  View().dragHandler->isHold = 0.15;
  Box(0).SelectButton();
  EXPECT_FALSE(View().createRoomHandler->object().activeSelf());
  // The limit itself still counts as a tap: 0.1 passes and 0.15 is blocked.
  View().dragHandler->isHold = 0.1;
  Box(0).SelectButton();
  EXPECT_TRUE(View().createRoomHandler->object().activeSelf());
  // The open panel blocks dragging, and the drag handler must give the same answer as the view.
  EXPECT_FALSE(View().CanDrag());
  EXPECT_FALSE(View().dragHandler->CanDrag());
}

TEST_F(Tower, WalkerTurnsAtItsEnd) {
  TowerViewCharacterMoveNodeController& w = *Box(0).moveNode;
  platform::SceneObject& model = platform::SceneObject::Create("model", &w.object());
  w.SetTarget(model.transform());
  // The walker starts exactly at its left end while still heading left, so the first step must
  // turn it.
  w.transform().SetLocalPosition({-30, 0, 0});
  w.isLeft = true;
  // The box and the group above it are both switched on, so the walker is active in the hierarchy
  // when the engine steps.
  Box(0).object().SetActive(true);
  View().group->SetActive(true);
  platform::Engine::Step(0.1f);
  // The step that turns does not move. The following one goes from -30 to -29, which is 10 units a
  // second, and the model faces 90 degrees.
  EXPECT_FLOAT_EQ(w.transform().localPosition().x, -30);
  EXPECT_FALSE(w.isLeft);
  platform::Engine::Step(0.1f);
  EXPECT_NEAR(w.transform().localPosition().x, -29, 1e-4);
  EXPECT_NEAR(w.transform().localEulerAngles().y, 90, 1e-3);
}

// ---- building rooms -------------------------------------------------------------------------------

TEST_F(Tower, BuiltRoomsAreNotOfferedAgain) {
  Room(0, 0);
  BuyFloors(2);
  View().Refresh();
  // Floor 1 is bought and empty, so it is the one that can take a room.
  View().createRoomHandler->StartButton(1);
  std::vector<int32_t> listed;
  for (auto& b : View().createRoomHandler->boxes)
    if (b->object().activeSelf()) listed.push_back(b->data->getId());
  // Room 0 is left out because it stands on floor 0. Room 3 is missing for another reason: it
  // belongs to the second tab, as the check below shows.
  EXPECT_EQ(listed, (std::vector<int32_t>{1, 2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(View().createRoomHandler->boxes[0]->descriptionText->text(), "t90002+ 80%");
  View().createRoomHandler->SwitchButton(1);
  EXPECT_EQ(View().createRoomHandler->boxes[0]->data->getId(), 3);
  View().createRoomHandler->CloseButton();
  View().createRoomHandler->StartButton(1);
  // The chosen tab outlives closing the panel, so reopening does not go back to tab 0.
  EXPECT_EQ(View().createRoomHandler->currentView, 1);
}

TEST_F(Tower, BuyingAShopWithExactPointsStartsItsCountdown) {
  BuyFloors(1);
  View().Refresh();
  View().createRoomHandler->StartButton(0);
  View().createRoomHandler->SwitchButton(2);
  TowerViewCreateRoomBoxData& box = *View().createRoomHandler->boxes[0];
  ASSERT_EQ(box.data->getId(), 9);
  box.SelectButton();
  ASSERT_TRUE(ConfirmShown());
  EXPECT_EQ(ConfirmText(), "t5014 <color=yellow>t80010</color> ?");
  EXPECT_EQ(ConfirmPrices(), std::vector<std::string>{"50"});
  // The action is copied out of the popup, because the test gives the same answer three times and
  // the popup is answered after the first.
  std::function<void()> yes = popup->actionMessage->action;
  // One point short: the answer must refuse, leave the floor empty and take nothing.
  Money(0, 49);
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(Toast(), "t5004");
  EXPECT_EQ(Floor(0)->getItemId(), -1);
  Money(0, 50);
  yes();
  EXPECT_EQ(GameData::specialPoint(), 0);
  EXPECT_EQ(Floor(0)->getItemId(), 9);
  // A new shop starts with a full countdown instead of being ready to collect at once.
  EXPECT_EQ(Floor(0)->getCount(), 900);
  EXPECT_FALSE(View().createRoomHandler->object().activeSelf());
  // A second answer to the same question builds nothing more.
  Money(0, 50);
  // The floor now has a room, so the action must test the floor again when it runs. The 50 points
  // would pay for it, so money is not what stops it.
  yes();
  EXPECT_EQ(GameData::specialPoint(), 50);
}

TEST_F(Tower, CharacterInfoListsTheLifetimeStatisticsAndTurnsTheModel) {
  struct Case {
    CountingDataType type;
    int64_t value;
    // A pointer to member lets one table name the label each statistic belongs to, so a pair of
    // swapped labels fails at its own row.
    platform::Ref<platform::Label> TowerViewCharacterInfoHandler::*text;
    int32_t label;
  };
  using H = TowerViewCharacterInfoHandler;
  const Case cases[] = {
      {CountingDataType::MaximunDamage, 1200000, &H::maxDamageText, 2030},
      {CountingDataType::TotalKilledEnemies, 37, &H::totalKilledEnemiesText, 2031},
      {CountingDataType::TotalShopRobbery, 5, &H::totalShopRobberyText, 2032},
      {CountingDataType::TotalGainTreasureBoxes, 8, &H::totalGainTreasureBoxesText, 2033},
      {CountingDataType::TotalVisitedCities, 12, &H::totalVisitedCitiesText, 2034},
      {CountingDataType::StockRevenue, 45000, &H::stockRevenueText, 2035},
      {CountingDataType::SicBoGameRevenue, -300, &H::sicBoRevenueText, 2036},
      {CountingDataType::SlotMachineRevenue, 50000, &H::slotMachineRevenueText, 2037},
      {CountingDataType::ShopRevenus, 7000000, &H::shopRevenueText, 2038},
  };
  for (const Case& c : cases) GameData::AddCountingData(c.type, c.value);
  GameData::AddCountingData(CountingDataType::HighestCityLevel, 14);
  auto& info = *View().characterInfoHandler;
  info.StartButton();
  // The member access c.text binds first, so this reads as info.*(c.text). The expected number
  // goes through UnitValue, including the negative casino revenue.
  for (const Case& c : cases)
    EXPECT_EQ((info.*c.text)->text(), "t" + std::to_string(c.label) + ": " + UnitValue(c.value).value()) << c.label;
  // The expected value is read back from the profile, so this checks the label and not how the
  // highest city is kept.
  EXPECT_EQ(info.highestCityText->text(), "t2028: " + std::to_string(GameData::getCountingData(CountingDataType::HighestCityLevel)));
  EXPECT_EQ(info.currentCityText->text(), "t2029: " + std::to_string(GameData::currentFloor()));
  // The model turns once in 8 seconds; closing stops it.
  platform::Transform& model = info.humanBody->transform();
  Step(2.0f);
  // Two of eight seconds is a quarter turn, 90 degrees. The two degrees of tolerance allow for
  // time advancing in whole frames.
  EXPECT_NEAR(model.localEulerAngles().y, 90.0f, 2.0f);
  info.CloseButton();
  const float stopped = model.localEulerAngles().y;
  Step(1.0f);
  // Exact equality is meant: a stopped model must not turn at all, so no tolerance is given.
  EXPECT_EQ(model.localEulerAngles().y, stopped);
  EXPECT_FALSE(info.object().activeSelf());
}

TEST_F(Tower, RoomListTextsByKindAndTheBuildEffect) {
  // Facilities 3, 13 and 14 all stand: their tab lists nothing.
  Room(0, 3);
  Room(1, 13);
  Room(2, 14);
  BuyFloors(4);
  View().Refresh();
  auto& rooms = *View().createRoomHandler;
  // Floor 3 is the fourth bought floor and the only empty one, as the three facilities fill the
  // others.
  rooms.StartButton(3);
  rooms.SwitchButton(1);
  for (auto& b : rooms.boxes) EXPECT_FALSE(b->object().activeSelf());
  rooms.SwitchButton(2);
  EXPECT_EQ(rooms.boxes[0]->descriptionText->text(), "t90010 $ 100");
  EXPECT_EQ(rooms.boxes[0]->valueText->text(), "50");
  // Taking room 3 off its floor puts it back on offer, but the list changes only when the tab is
  // switched again. Its text is 90001 + 3 = t90004.
  Floor(0)->setItemId(-1);
  rooms.SwitchButton(1);
  ASSERT_TRUE(rooms.boxes[0]->object().activeSelf());
  EXPECT_EQ(rooms.boxes[0]->descriptionText->text(), "t90004");
  // A bonus room leaves the floor's countdown alone; the firework shows for two seconds.
  Floor(3)->setCount(17);
  rooms.SwitchButton(0);
  Money(0, 5);
  // Buy skips the question, so the room is built and the firework starts right here.
  rooms.boxes[0]->Buy();
  EXPECT_EQ(Floor(3)->getItemId(), 0);
  EXPECT_EQ(Floor(3)->getCount(), 17);
  EXPECT_TRUE(View().firework->activeSelf());
  // 1.9 and then 2.1 seconds in all lie on either side of the two-second limit.
  Step(1.9f);
  EXPECT_TRUE(View().firework->activeSelf());
  Step(0.2f);
  EXPECT_FALSE(View().firework->activeSelf());
}

// ---- room info and buddies -----------------------------------------------------------------------

TEST_F(Tower, LevelUpToTheTop) {
  Room(0, 0, 49);
  View().Refresh();
  TowerViewBuildingInfoHandler& info = *View().buildingInfoHandler;
  info.StartButton(0);
  EXPECT_EQ(info.costText->text(), "980");
  EXPECT_EQ(info.roomLevel->text(), "Lv.49 / 50");
  // Each level gives 80 %, so 49 x 80 = 3920.
  EXPECT_EQ(info.bonusText->text(), "3920 %");
  // One point below the price of 980 must leave the level alone; the exact price below must pass
  // and empty the account.
  Money(0, 979);
  info.LevelUpButton();
  EXPECT_EQ(Floor(0)->getLevel(), 49);
  Money(0, 980);
  info.LevelUpButton();
  EXPECT_EQ(GameData::specialPoint(), 0);
  EXPECT_EQ(info.roomLevel->text(), "Lv.50 / 50");
  EXPECT_FALSE(info.levelUpButton->activeSelf());
  EXPECT_TRUE(info.maxLevelGroup->activeSelf());
  // Plenty of points, so it is the top level and not the price that keeps the room at 50.
  Money(0, 2000);
  info.LevelUpButton();
  EXPECT_EQ(Floor(0)->getLevel(), 50);
}

TEST_F(Tower, ABuddyStandsInOneRoomOnly) {
  for (int32_t id : {1, 4}) GameData::localBuddyMap->at(id)->setHasUnlocked(true);
  Room(0, 0, 1);
  Room(1, 1, 1);
  View().Refresh();
  TowerViewBuildingInfoHandler& info = *View().buildingInfoHandler;
  // The panel keeps its boxes and hides the unused ones, so only active boxes count as listed.
  auto listed = [&] {
    std::vector<int32_t> ids;
    for (auto& b : info.boxes)
      if (b->object().activeSelf()) ids.push_back(b->data->getId());
    return ids;
  };
  info.StartButton(0);
  info.SelectBuddyButton();
  EXPECT_EQ(listed(), (std::vector<int32_t>{1, 4}));
  info.boxes[0]->SelectButton();
  EXPECT_EQ(Floor(0)->getAssignId(), 1);
  // The room's own 80 and the buddy's 40 are shown side by side and not added up, and the tower
  // behind the panel is updated by the choice.
  EXPECT_EQ(View().towerBonusTexts[0]->text(), "80+40%");
  EXPECT_EQ(info.buddyBonusText->text(), "t2014 + 40 %");
  info.SelectBuddyButton();
  // An assigned buddy is not offered, neither in his own room nor in another, as the check for
  // room 1 shows.
  EXPECT_EQ(listed(), std::vector<int32_t>{4});
  info.StartButton(1);
  info.SelectBuddyButton();
  EXPECT_EQ(listed(), std::vector<int32_t>{4});
  // A second buddy for room 0 frees the first.
  info.StartButton(0);
  info.SelectBuddyButton();
  // Buddy 1 is taken, so the first box now holds buddy 4.
  info.boxes[0]->SelectButton();
  EXPECT_EQ(Floor(0)->getAssignId(), 4);
  info.SelectBuddyButton();
  // Replacing buddy 1 must free him: he is on offer again and 4 has left the list.
  EXPECT_EQ(listed(), std::vector<int32_t>{1});
  info.RemoveButton();
  // Removal clears the profile, the bonus text, the remove button and the tower's sum together.
  EXPECT_EQ(Floor(0)->getAssignId(), -1);
  EXPECT_EQ(info.buddyBonusText->text(), "");
  EXPECT_FALSE(info.removeBuddyButton->activeSelf());
  EXPECT_EQ(View().towerBonusTexts[0]->text(), "80%");
}

TEST_F(Tower, AWalkingBuddyIsDrawnOnTheTowersNamedLayer) {
  content::RegisterCharacterTemplates();
  View();
  const int layer = platform::Physics::NameToLayer(TowerViewHandler::kModelLayer);
  // An unknown layer name must stop the test here, or the comparisons below would check against a
  // meaningless number.
  ASSERT_GE(layer, 0);
  GameData::localBuddyMap->at(1)->setHasUnlocked(true);
  Room(0, 0, 1, 1);
  View().Refresh();
  // Refresh has already placed buddy 1, so this repeats the call for a buddy who is shown and must
  // leave him in place.
  View().SetBuddyModel(0, 1);
  TowerViewCharacterMoveNodeController* walker = nullptr;
  for (auto& b : View().boxes)
    if (b->data && b->data->getId() == 0) walker = b->moveNode.get();
  ASSERT_NE(walker, nullptr);
  ASSERT_TRUE(walker->target);
  EXPECT_EQ(walker->currentBuddyId, 1);
  EXPECT_EQ(walker->target->object().layer(), layer);
  // A layer belongs to each object separately, so setting it on the root alone would leave the
  // visible parts on another layer.
  for (platform::Transform* child : walker->target->children()) EXPECT_EQ(child->object().layer(), layer);
}

TEST_F(Tower, ShopInfoShowsCoinsAndNoCaption) {
  Room(0, 11, 3, 2);
  View().Refresh();
  TowerViewBuildingInfoHandler& info = *View().buildingInfoHandler;
  info.StartButton(0);
  // Room 11 pays 400 a level: 3 x 400 = 1200. The buddy and the next level are each worth 400
  // more, shown on their own lines.
  EXPECT_EQ(info.bonusText->text(), "$ 1200");
  EXPECT_EQ(info.buddyBonusText->text(), "t2014 + $400");
  EXPECT_EQ(info.levelupText->text(), "t1052 $ 400");
  info.BonusDiscriptionButton();
  // A shop has no bonus caption, so the toast stays empty.
  EXPECT_EQ(Toast(), "");
}

// A bonus room's caption is its description, by room kind past the stock room.
TEST_F(Tower, BonusRoomInfoCaptionIsTheRoomsDescription) {
  Room(0, 1, 2);  // defence
  Room(1, 8, 1);  // special points
  View().Refresh();
  TowerViewBuildingInfoHandler& info = *View().buildingInfoHandler;
  info.StartButton(0);
  info.BonusDiscriptionButton();
  // Captions are 90001 + room id: 1 gives t90002 and 8 gives t90009. Rooms 1 and 8 lie on either
  // side of room 3, which has no slot, so a shift applied to the wrong side would show up.
  EXPECT_EQ(Toast(), "t90002");
  info.StartButton(1);
  info.BonusDiscriptionButton();
  EXPECT_EQ(Toast(), "t90009");
}

// ---- travel ---------------------------------------------------------------------------------------------

TEST_F(Tower, TravelRewardsGrowWithTheCity) {
  struct Case {
    int32_t city;
    float bonus;
    int32_t reward;
  };
  Battle();
  // The special-point bonus comes from a special-point tower room: level 1 gives 0.1.
  auto& room = *GameData::localTowerMap->begin()->second;
  room.setItemId(8);
  room.setLevel(1);
  // No buddy, so the bonus is that of the room's level alone.
  room.setAssignId(-1);
  for (Case c : {Case{5, 0, 5}, Case{6, 0, 7}, Case{9, 0, 15}, Case{6, 0.1f, 8}}) {
    // The case's bonus works as a switch: above 0 it unlocks the room, and the 0.1 itself comes
    // from the room's level 1. A locked room gives nothing although its id and level are set. For
    // city 6 the bonus raises the reward from 7 to 8.
    room.setHasUnlocked(c.bonus > 0);
    GameData::SetCurrentFloor(c.city);
    EXPECT_EQ(Formula::getReturnStartCityTravelPoint(), c.reward) << c.city;
  }
}

TEST_F(Tower, TravelResetsEquipmentAndCoinsAndPaysPoints) {
  auto& notices = platform::SceneObject::Create("notices").Add<NoticeManager>();
  TowerViewTravelHandler& travel = *View().travelHandler;
  GameData::SetCurrentFloor(4);
  // City 4 is too early, so the button must refuse and leave the player in that city.
  travel.TravelButton();
  EXPECT_EQ(Toast(), "t5008");
  EXPECT_EQ(GameData::currentFloor(), 4);
  // The next-day screen has to exist before the accepted travel, because it is what moves the
  // player at the end.
  content::CityBattleScreens screens = content::BuildCityBattleScreens(platform::SceneObject::Create("road"));
  ASSERT_NE(screens.nextDay, nullptr);
  GameData::SetCurrentFloor(6);
  for (auto& [id, gun] : *GameData::localGunMap) gun->setLevel(30);
  Money(5000, 10);
  travel.StartButton();
  EXPECT_EQ(travel.rewardText->text(), "7");
  travel.TravelButton();
  // The 10 points held are kept and the reward of 7 is added, while all coins are lost, on the
  // HUD's counter too.
  EXPECT_EQ(GameData::specialPoint(), 17);
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);
  for (auto& [id, gun] : *GameData::localGunMap) EXPECT_EQ(gun->getLevel(), 1);
  // The refused attempt must not have left a notice, so exactly one is waiting, carrying the same
  // 7 the panel showed.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0].type, NoticeType::TravelChip);
  EXPECT_EQ(notices.notices[0].value, 7);
  EXPECT_FALSE(travel.object().activeSelf());
  // The next-day screen takes the player back to the first city once it has faded in.
  Step(3.0f);
  EXPECT_EQ(GameData::currentFloor(), 1);
}

}  // namespace
}  // namespace game
