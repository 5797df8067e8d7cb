// The underground's floors and rooms, and the spin wheel.
#include <gtest/gtest.h>

#include "BuildingsFixture.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/underground/UndergroundBuildingInfoHandler.h"
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "platform/core/Transform.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserUnderground.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"

namespace game {
namespace {

using testing::Buildings;

// Drives the underground screen and the spin wheel through their button handlers and checks both
// the saved records and what the widgets show. Two fixtures build their screen at the first call
// of an accessor, so a test can prepare the save before or after that. Money, records and the
// clock are set directly, a button is pressed, and the result is read back from GameData, a toast
// or a label. Labels are drawn on opening, refreshing or buying, so the order of data change,
// redraw and reading matters.
class Underground : public Buildings {
 protected:
  // Builds the screen once and returns the same one afterwards. It is given the tower view as
  // well, because the entrance room opens a panel that belongs to that view.
  UndergroundViewHandler& Screen() {
    if (!screen) screen = &content::BuildUndergroundScreen(platform::SceneObject::Create("hud"), &View());
    return *screen;
  }
  // Hands out the record held by the save, not a copy, so a setter called on it is seen by the
  // screen at its next draw.
  static std::shared_ptr<UserUnderground> FloorRec(int32_t id) { return GameData::localUndergroundMap->at(id); }
  static std::shared_ptr<UserUnlockItem> SlotRec(int32_t floor, int32_t slot) {
    return FloorRec(floor)->getUserRoomMap()->at(slot);
  }
  // n counts from floor 0 and includes floors already owned: BuyUnderground(4) leaves floors 0 to
  // 3 bought, not four more. No price is charged.
  static void BuyUnderground(int32_t n) {
    for (int32_t i = 0; i < n; ++i) FloorRec(i)->setHasUnlocked(true);
  }
  // Fills a slot without price, lock or limit checks. Both fields are written because a built room
  // is an unlocked slot with a kind of 0 or more, while an emptied one holds item id -1 and is not
  // unlocked.
  static void Build(int32_t floor, int32_t slot, int32_t kind) {
    SlotRec(floor, slot)->setHasUnlocked(true);
    SlotRec(floor, slot)->setItemId(kind);
  }
  // The boxes are indexed by kind. Their texts describe the moment the create panel was drawn, so
  // the tests select an empty slot before they read them.
  UndergroundViewCreateRoomBoxData& Kind(int32_t k) { return *Screen().createRoomHandler->boxes[static_cast<size_t>(k)]; }
  UndergroundViewHandler* screen = nullptr;
};

// Both prices rise in a straight line: 20 + 1600 * n coins and 20 + 40 * n special points fit the
// values checked here. Floor 2 gives 3220 and 100, floor 99 gives 158420 and 3980.
TEST_F(Underground, FloorPricesGrowWithTheBoughtFloors) {
  EXPECT_EQ(Formula::getUndergroundPurchaseFloorByCoin(2), 3220);
  EXPECT_EQ(Formula::getUndergroundPurchaseFloorBySpecialPoint(2), 100);
  EXPECT_EQ(Formula::getUndergroundPurchaseFloorByCoin(99), 158420);
  EXPECT_EQ(Formula::getUndergroundPurchaseFloorBySpecialPoint(99), 3980);
  Screen().OpenMenuButton();
  Screen().PurchaseFloorButton();
  ASSERT_TRUE(ConfirmShown());
  EXPECT_EQ(ConfirmPrices(), (std::vector<std::string>{UnitValue(int64_t{3220}).value(), UnitValue(int64_t{100}).value()}));
  // A copy of the confirm action is kept so that it can run again after the first answer. The
  // funds are tested when the action runs, not when the question was asked.
  std::function<void()> yes = popup->actionMessage->action;
  // One special point short here, one coin short below: the purchase needs both sums, and each
  // shortage has its own toast.
  Money(3220, 99);
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(Toast(), "t5004");
  Money(3219, 100);
  yes();
  EXPECT_EQ(Toast(), "t5001");
  // Exactly the price is enough, so the comparison with the funds includes equality.
  Money(3220, 100);
  yes();
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::specialPoint(), 0);
  EXPECT_TRUE(FloorRec(2)->getHasUnlocked());
  // The label counts from one and the index from zero, so floor 2 reads 3/F.
  EXPECT_EQ(Screen().boxes[2]->floorText->text(), "3/F");
  EXPECT_TRUE(Screen().boxes[2]->object().activeSelf());
  // The prices shown move on to floor 3 with the purchase: 20 + 1600 * 3 = 4820 and 20 + 40 * 3 =
  // 140.
  EXPECT_EQ(Screen().addFloorCoinText->text(), UnitValue(int64_t{4820}).value());
  EXPECT_EQ(Screen().addFloorSpecialPointText->text(), UnitValue(int64_t{140}).value());
}

TEST_F(Underground, AllFloorsBoughtChargesNothing) {
  BuyUnderground(100);
  Money(1000000, 100000);
  // Called directly, past the confirm question, with floors 0 to 99 bought. It has to find that no
  // floor is left before it takes money, or the balances would drop.
  Screen().PurchaseFloor();
  EXPECT_EQ(GameData::coin(), 1000000);
  EXPECT_EQ(GameData::specialPoint(), 100000);
}

TEST_F(Underground, OpeningDrawsEveryBoughtFloor) {
  Build(1, 2, 0);
  Screen().OpenMenuButton();
  EXPECT_TRUE(Screen().group->activeSelf());
  // A new save owns floors 0 and 1, so their boxes are on and the box of floor 2 is off.
  EXPECT_TRUE(Screen().boxes[0]->object().activeSelf());
  EXPECT_TRUE(Screen().boxes[1]->object().activeSelf());
  EXPECT_FALSE(Screen().boxes[2]->object().activeSelf());
  EXPECT_TRUE(Screen().boxes[1]->roomImages[2]->object().activeSelf());
  // The box holds the save's own record, so later changes to floor 1 reach it without being copied
  // over.
  EXPECT_EQ(Screen().boxes[1]->data, FloorRec(1));
  // The entrance slot opens the tower's stock screen, seen with the tower closed.
  Screen().boxes[0]->SelectRoom(0);
  // activeInHierarchy also requires the parents to be on, which is the point here, as the tower
  // around the stock screen is closed.
  EXPECT_TRUE(View().stockViewHandler->object().activeInHierarchy());
  Step(0.2f);
  Screen().CloseMenuButton();
  Step(0.2f);
  EXPECT_FALSE(Screen().group->activeSelf());
}

// Kinds open with the number of bought floors: kind 3 is locked with two floors and open with
// four, kind 6 is locked with four and open with nine.
TEST_F(Underground, KindsUnlockByFloorsAndCount) {
  Screen().OpenMenuButton();
  // SelectRoom decides by the slot: an empty one opens the create panel, a built one the info
  // panel, and slot 0 of floor 0 the stock screen.
  Screen().boxes[0]->SelectRoom(1);
  ASSERT_TRUE(Screen().createRoomHandler->object().activeSelf());
  EXPECT_FALSE(Kind(0).lockGroup->activeSelf());
  EXPECT_TRUE(Kind(3).lockGroup->activeSelf());
  EXPECT_EQ(Kind(3).lockText->text(), "t1013 3");
  EXPECT_EQ(Kind(0).specialPointText->text(), "5");
  EXPECT_EQ(Kind(0).limitedText->text(), "0 / 50");
  // A locked kind is refused inside the purchase itself.
  Money(0, 1000);
  Kind(3).PurchaseButton();
  EXPECT_EQ(SlotRec(0, 1)->getItemId(), -1);
  EXPECT_EQ(GameData::specialPoint(), 1000);
  BuyUnderground(4);
  // CanBuild reads the save itself, so it answers for the new floor count without a redraw.
  EXPECT_TRUE(UndergroundViewHandler::CanBuild(3));
  EXPECT_FALSE(UndergroundViewHandler::CanBuild(6));
  BuyUnderground(9);
  EXPECT_TRUE(UndergroundViewHandler::CanBuild(6));
}

// A room of kind 0 costs 5 + 15 * n with n of them already built: 5, then 20. The 25 points cover
// exactly two rooms.
TEST_F(Underground, RoomPricesFollowTheKindsCount) {
  Screen().OpenMenuButton();
  Money(0, 25);
  Screen().boxes[0]->SelectRoom(1);
  Kind(0).PurchaseButton();
  EXPECT_EQ(SlotRec(0, 1)->getItemId(), 0);
  EXPECT_TRUE(SlotRec(0, 1)->getHasUnlocked());
  EXPECT_EQ(GameData::specialPoint(), 20);
  EXPECT_FALSE(Screen().createRoomHandler->object().activeSelf());
  Screen().boxes[0]->SelectRoom(2);
  EXPECT_EQ(Kind(0).specialPointText->text(), "20");
  Kind(0).PurchaseButton();
  EXPECT_EQ(GameData::specialPoint(), 0);
  // Removing one makes the next 15 cheaper.
  Screen().boxes[0]->SelectRoom(2);
  ASSERT_TRUE(Screen().buildingInfoHandler->object().activeSelf());
  EXPECT_EQ(Screen().buildingInfoHandler->boxes[0]->limitedText->text(), "2 / 50");
  Screen().buildingInfoHandler->RemoveButton();
  // Removal clears both the kind and the unlocked flag, the same pair that a purchase sets.
  EXPECT_EQ(SlotRec(0, 2)->getItemId(), -1);
  EXPECT_FALSE(SlotRec(0, 2)->getHasUnlocked());
  // One room is left, so the price falls from 35 for a third room to 5 + 15 * 1 = 20.
  EXPECT_EQ(UndergroundViewHandler::RoomPrice(0), 20);
}

TEST_F(Underground, TheFiftiethRoomIsTheLast) {
  BuyUnderground(18);
  // Three rooms per floor from floor 1 on: i = 47 lands on floor 16, slot 2, and i = 48 on floor
  // 17, slot 0. That leaves slots 1 and 2 of floor 17 for the fiftieth room and the one too many.
  for (int32_t i = 0; i < 49; ++i) Build(1 + i / 3, i % 3, 0);
  // 5 + 15 * 49 = 740, the highest price that can still be paid for this kind.
  EXPECT_EQ(UndergroundViewHandler::RoomPrice(0), 740);
  Screen().OpenMenuButton();
  Screen().boxes[17]->SelectRoom(1);
  Money(0, 740);
  Kind(0).PurchaseButton();
  EXPECT_EQ(GameData::specialPoint(), 0);
  Screen().boxes[17]->SelectRoom(2);
  EXPECT_FALSE(Kind(0).purchaseButton->activeSelf());
  EXPECT_EQ(Kind(0).limitedText->text(), "50 / 50");
  // A fifty-first room would cost 5 + 15 * 50 = 755, so with 1000 points only the limit can refuse
  // it. The hidden button does not matter, as the handler is called directly.
  Money(0, 1000);
  Kind(0).PurchaseButton();
  EXPECT_EQ(SlotRec(17, 2)->getItemId(), -1);
  EXPECT_EQ(GameData::specialPoint(), 1000);
}

TEST_F(Underground, NeighboursOfOneKindShareAPicture) {
  Build(1, 0, 2);
  Build(1, 1, 2);
  Build(1, 2, 4);
  std::vector<std::shared_ptr<UserUnlockItem>> rooms;
  for (int s = 0; s < 3; ++s) rooms.push_back(SlotRec(1, s));
  // The function takes the floor's rooms in slot order and a position. Slot 1 repeats the kind of
  // slot 0 and gets index 1; slot 2 holds another kind and gets 1 as well, so the index alone does
  // not tell a pair.
  EXPECT_EQ(UndergroundViewHandler::getUndergroundSpriteIndex(rooms, 0), 0);
  EXPECT_EQ(UndergroundViewHandler::getUndergroundSpriteIndex(rooms, 1), 1);
  EXPECT_EQ(UndergroundViewHandler::getUndergroundSpriteIndex(rooms, 2), 1);
  Screen().OpenMenuButton();
  // Slots 0 and 1 hold the same kind, so frame 0 goes; slots 1 and 2 differ, so frame 1 stays.
  EXPECT_FALSE(Screen().boxes[1]->roomFrames[0]->activeSelf());
  EXPECT_TRUE(Screen().boxes[1]->roomFrames[1]->activeSelf());
}

// ---- the spin wheel ------------------------------------------------------------------------

class Wheel : public Buildings {
 protected:
  // Built on the first call and kept, like the underground screen, but without a tower view.
  SpinDrawHandler& Spin() {
    if (!wheel) wheel = &content::BuildSpinWheel(platform::SceneObject::Create("hud"));
    return *wheel;
  }
  SpinDrawHandler* wheel = nullptr;
};

// Segment 0 spans 10.08 degrees and the other six 58.32 each: 10.08 + 6 * 58.32 = 360. An upper
// bound belongs to the segment it closes, so 68.4 (10.08 + 58.32) is still segment 1 and 68.41 is
// segment 2.
TEST_F(Wheel, SegmentBoundaries) {
  struct Case {
    float a;
    int32_t segment;
  };
  for (Case c : {Case{0, 0}, Case{10.08f, 0}, Case{10.09f, 1}, Case{68.4f, 1}, Case{68.41f, 2}, Case{185.04f, 3},
                 Case{243.36f, 4}, Case{301.68f, 5}, Case{301.69f, 6}, Case{359.99f, 6}})
    EXPECT_EQ(SpinDrawHandler::getWheelResult(c.a), c.segment) << c.a;
}

// The jackpot is looked up at payment: the same wheel, neither reopened nor refreshed, pays coins
// on Sunday and a mask once the clock says Tuesday. The type numbers do not follow the order of
// the days: Monday is 0, Tuesday 4 and Sunday 6.
TEST_F(Wheel, JackpotFollowsTheWeekdayWhenPaid) {
  clock->Set(platform::DateTime(2026, 1, 4, 12, 0, 0));  // a Sunday
  EXPECT_EQ(SpinDrawHandler::getJackpotType(), 6);
  Money(0);
  Spin().getReward(0, {});
  EXPECT_EQ(GameData::coin(), 100000);
  clock->Set(platform::DateTime(2026, 1, 6, 12, 0, 0));  // a Tuesday
  EXPECT_EQ(SpinDrawHandler::getJackpotType(), 4);
  size_t masks = GameData::localMaskMap->size();
  Spin().getReward(0, {});
  // The new mask goes to the end of the map. The size is asserted first, as the last entry would
  // otherwise be an older mask.
  ASSERT_EQ(GameData::localMaskMap->size(), masks + 1);
  EXPECT_EQ((GameData::localMaskMap->end() - 1)->second->getQuality(), 6);
  clock->Set(platform::DateTime(2026, 1, 5, 12, 0, 0));  // a Monday
  EXPECT_EQ(SpinDrawHandler::getJackpotType(), 0);
}

// Segment 1 pays 35 special points. Segments 2 to 6 pay one item each, with index segment - 2, so
// segment 6 raises item 4.
TEST_F(Wheel, OtherSegmentsPayPointsAndPotions) {
  Money(0, 0);
  Spin().getReward(1, {});
  EXPECT_EQ(GameData::specialPoint(), 35);
  for (int32_t s = 2; s <= 6; ++s) {
    int32_t before = GameData::getConsumeItemValue(s - 2);
    Spin().getReward(s, {});
    EXPECT_EQ(GameData::getConsumeItemValue(s - 2), before + 1);
  }
}

TEST_F(Wheel, FreeSpinRestartsTheCountdownAtOnce) {
  GameData::setLocalFreeSpinWheelTime(0);
  Spin().OpenMenuButton();
  EXPECT_TRUE(Spin()._isFree);
  EXPECT_TRUE(Spin().freeText->activeSelf());
  // Without diamonds a paid turn is refused, so a wheel that starts proves that the free turn was
  // used.
  Money(0, 0, 0);
  Spin().PlayWheelButton();
  // 86400 seconds are 24 hours. They are set at the press, while the wheel still turns, so no
  // second free turn is on offer during the spin.
  EXPECT_EQ(GameData::localFreeSpinWheelTime(), 86400);
  EXPECT_FALSE(Spin()._isFree);
  // A full day shows as 24:00:00 and does not wrap to 00:00:00.
  EXPECT_EQ(Spin().freeTimeText->text(), "[ t1018 ]   24:00:00");
  Spin().CloseMenuButton();  // ignored while the wheel turns
  EXPECT_TRUE(Spin().group->activeSelf());
  Step(5.7f);
  EXPECT_TRUE(Spin()._wheelIsDone);
  Spin().CloseMenuButton();
  EXPECT_FALSE(Spin().group->activeSelf());
}

TEST_F(Wheel, PaidSpinNeedsTwentyDiamonds) {
  GameData::setLocalFreeSpinWheelTime(59);
  Spin().OpenMenuButton();
  EXPECT_EQ(Spin().freeTimeText->text(), "[ t1018 ]   59");
  Money(0, 0, 19);
  Spin().PlayWheelButton();
  EXPECT_EQ(Toast(), "t5002");
  // Still true means that no spin began, so a refused press leaves the wheel ready for the next
  // one.
  EXPECT_TRUE(Spin()._wheelIsDone);
  Money(0, 0, 20);
  Spin().PlayWheelButton();
  EXPECT_EQ(GameData::diamond(), 0);
  // The balance and the displayed figure both drop at the press, before the wheel stops.
  EXPECT_EQ(GameData::displayDiamond, 0);
  EXPECT_EQ(GameData::localFreeSpinWheelTime(), 59);
  // _currentIsFreeSpin describes the turn under way, while _isFree describes the offer for the
  // next one.
  EXPECT_FALSE(Spin()._currentIsFreeSpin);
  Step(5.7f);
  EXPECT_TRUE(Spin()._wheelIsDone);
  float z = Spin().wheelRotateNode->transform().localEulerAngles().z;
  EXPECT_TRUE(z >= 0 && z < 360);
}

// A tutorial hides the popups' tutorial layers while it runs and shows them
// when it closes: the wheel's layer is its own, so closing a tutorial neither
// opens the wheel nor keeps its free turn from being drawn.
TEST_F(Wheel, ClosingATutorialLeavesTheWheelClosedAndItsFreeTurnReady) {
  // The wheel is built first so that its tutorial layer exists when the interface manager switches
  // the layers.
  Spin();
  auto& hud = platform::SceneObject::Create("InterfaceManager").Add<InterfaceManager>();
  ASSERT_TRUE(Spin().tutorialEnableGroup);
  EXPECT_NE(Spin().tutorialEnableGroup.get(), Spin().group.get());
  GameData::setLocalFreeSpinWheelTime(0);
  hud.DisablePopMessageCanvas();  // a tutorial starts
  EXPECT_FALSE(Spin().tutorialEnableGroup->activeSelf());
  hud.EnablePopMessageCanvas();  // and closes
  EXPECT_TRUE(Spin().tutorialEnableGroup->activeSelf());
  EXPECT_FALSE(Spin().group->activeSelf());
  Spin().OpenMenuButton();
  EXPECT_TRUE(Spin().group->activeSelf());
  EXPECT_TRUE(Spin()._isFree);
  EXPECT_TRUE(Spin().freeText->activeSelf());
}

TEST_F(Wheel, OpeningTwiceDoesNotRestartTheLights) {
  Spin().OpenMenuButton();
  Step(0.5f);
  int32_t lit = Spin()._lightingIndex;
  // The lit index has to be past 0 here, or a restart by the second opening would go unnoticed.
  EXPECT_GT(lit, 0);
  Spin().OpenMenuButton();
  EXPECT_EQ(Spin()._lightingIndex, lit);
  EXPECT_EQ(Spin().lightingImages[static_cast<size_t>(lit)]->sprite(), Spin().getLightSprite(true, lit));
}

// The weekday caption, the coin jackpot's figure and the countdown's forms;
// the running lamp: corners at 0, 10, 17 and 27, the one lit before goes out,
// and the chase wraps at the ends of the ring.
TEST_F(Wheel, CaptionsCountdownAndTheRunningLamp) {
  struct Day {
    int day;  // of January 2026: the 4th is a Sunday
    const char* caption;
    const char* jackpot;
  };
  // Captions run from t1019 on Monday to t1025 on Sunday, so the 7th, a Wednesday, gives t1021.
  // The figure is filled in on the Sunday of the coin jackpot and blank on the other days listed.
  for (Day d : {Day{4, "t1025 t2016", "100000"}, Day{5, "t1019 t2016", ""}, Day{7, "t1021 t2016", ""},
                Day{10, "t1024 t2016", ""}}) {
    clock->Set(platform::DateTime(2026, 1, d.day, 12, 0, 0));
    Spin().Refresh();
    EXPECT_EQ(Spin().todayText->text(), d.caption) << d.day;
    EXPECT_EQ(Spin().jackpotText->text(), d.jackpot) << d.day;
  }
  struct Left {
    int32_t seconds;
    const char* shown;
  };
  // Hours are dropped below 3600 seconds and minutes below 60, but each part shown keeps two
  // digits: 61 seconds read 01:01. While time is left, the diamond price is shown in place of the
  // free label.
  for (Left l : {Left{3600, "[ t1018 ]   01:00:00"}, Left{61, "[ t1018 ]   01:01"}, Left{1, "[ t1018 ]   01"}}) {
    GameData::setLocalFreeSpinWheelTime(l.seconds);
    Spin().RefreshFreeTime();
    EXPECT_EQ(Spin().freeTimeText->text(), l.shown) << l.seconds;
    EXPECT_FALSE(Spin().freeText->activeSelf());
    EXPECT_TRUE(Spin().diamondText->activeSelf());
  }

  SpinDrawHandler& w = Spin();
  ASSERT_EQ(w.lightingImages.size(), 28u);
  for (int32_t i : {0, 10, 17, 27}) {
    EXPECT_EQ(w.getLightSprite(true, i), w.onLightImage) << i;
    EXPECT_EQ(w.getLightSprite(false, i), w.offLightImage) << i;
  }
  // These lamps sit next to corners, where an index that is off by one would show.
  for (int32_t i : {1, 9, 11, 26}) {
    EXPECT_EQ(w.getLightSprite(true, i), w.lineOnLightImage) << i;
    EXPECT_EQ(w.getLightSprite(false, i), w.lineOffLightImage) << i;
  }
  w._lightingIndex = 27;
  EXPECT_EQ(w.getNextIndex(), 0);
  EXPECT_EQ(w.getPreIndex(), 26);
  w._lightingIndex = 0;
  EXPECT_EQ(w.getPreIndex(), 27);
  // The chase is placed on lamp 9, which is lit by hand, so that its first move has a lamp to put
  // out and crosses onto the corner at 10.
  w._lightingIndex = 9;
  w.lightingImages[9]->SetSprite(w.getLightSprite(true, 9));
  w.OpenMenuButton();
  Step(0.05f);  // the chase moves on by whole steps of its value
  const int32_t lit = w._lightingIndex;
  // With a chase that stood still, the loop below would be empty and pass, so the move itself is
  // asserted.
  ASSERT_GT(lit, 9);
  EXPECT_EQ(w.lightingImages[static_cast<size_t>(lit)]->sprite(), w.getLightSprite(true, lit));
  for (int32_t i = 9; i < lit; ++i)
    EXPECT_EQ(w.lightingImages[static_cast<size_t>(i)]->sprite(), w.getLightSprite(false, i)) << i;
}

}  // namespace
}  // namespace game
