/*
 * Tests the base room, which ties the shops' job queues, fuel recovery, boost timers, the tutorial
 * and the pages opened from the room to one set of widgets. The room works by repeated checks:
 * each pass compares stored dates with the clock, finishes what is due, redraws, and for jobs and
 * boosts stops its schedule when nothing is left to watch. Tests therefore write dates as offsets
 * from now, move the clock, and then either call the check directly or step the engine to let the
 * schedule fire. Pressing a shop depends on state held by the user data and by TheBaseScript, such
 * as the floor reached and the shop lights.
 */
#include "shooter/base/RealRoomScript.h"

#include <gtest/gtest.h>

#include "fx/texts/GameText.h"
#include "rules/VelkFormula.h"
#include "shooter/base/BaseFixture.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/base/TheBaseScript.h"
#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "platform/ui/RecycledList.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/worldmap/OptionScript.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {
namespace {

// Builds the room's widgets and a base with a car and clerks. Shops 0 to 4 have a clerk but shop
// 5, the cars, has none, so opening it must not rely on one.
class BaseRoom : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    auto& obj = platform::SceneObject::Create("Room");
    room = &obj.Add<RealRoomScript>();
    for (int32_t i = 0; i < RealRoomScript::kShops; ++i) {
      auto& info = platform::SceneObject::Create("Info", &obj);
      room->ShopUI_Info[i] = info;
      room->ShopUI_Lv[i] = platform::SceneObject::Create("Lv", &info).Add<platform::Label>();
      room->ShopUI_Time[i] = platform::SceneObject::Create("Time", &info).Add<platform::Label>();
      room->ShopUI_Bar[i] = platform::SceneObject::Create("Bar", &info).Add<platform::Image>();
    }
    for (int32_t k = 0; k < 4; ++k) {
      auto& box = platform::SceneObject::Create("Boost", &obj);
      room->Coffee_UI[k] = box;
      room->Coffee_Timer[k] = platform::SceneObject::Create("Timer", &box).Add<platform::Label>();
    }
    room->Header_Fuel = platform::SceneObject::Create("Fuel", &obj).Add<platform::Label>();
    base = &platform::SceneObject::Create("Base").Add<TheBaseScript>();
    base->TheCar = platform::SceneObject::Create("car", &base->object());
    // Clerks of shops 0 to 4.
    for (int32_t i = 0; i < 5; ++i)
      base->StaffAgent.emplace_back(platform::SceneObject::Create("Clerk", &base->object()).Add<platform::NavAgent>());
  }
  // Returns the stored setting itself, so a date written through it is the one the room reads at
  // its next check. The setting must exist, as the pointer is followed unchecked.
  UserSetting& Setting(int32_t id) { return *StaticHelper::GetUserSetting(id); }
  RealRoomScript* room = nullptr;
  TheBaseScript* base = nullptr;
};

TEST_F(BaseRoom, TheClockShowsRunningWorkAndStopsWhenNothingRuns) {
  room->Clock1s();
  // A pass that finds no work leaves no schedule behind.
  EXPECT_FALSE(room->IsScheduled("Clock1s"));
  EXPECT_FALSE(room->ShopUI_Info[1]->activeSelf());

  auto med = Item(1);
  med->setLevel(1);
  PutJob(Shop(1), 0, *med, "Produce", 2.5, 60);
  room->Clock1s();
  EXPECT_TRUE(room->IsScheduled("Clock1s"));
  EXPECT_TRUE(room->ShopUI_Info[1]->activeSelf());
  EXPECT_EQ(room->ShopUI_Lv[1]->text(), GameText::GetEquipName(*med));
  EXPECT_EQ(room->ShopUI_Time[1]->text(), "2s");
  // The bar shows the time left as a share of the item's produce time from the rules, not of the
  // 60 passed to PutJob. The text drops the fraction: 2.5 seconds read as "2s".
  EXPECT_FLOAT_EQ(room->ShopUI_Bar[1]->fillAmount(), 2.5f / VelkFormula::GetWeaponProduceTime(*med));

  int32_t amount = med->getAmount();
  // 3 seconds pass the 2.5 that were left, so the next tick hands over the item and empties the
  // queue.
  clock->AdvanceSeconds(3);
  StepSeconds(1.05f);
  EXPECT_EQ(med->getAmount(), amount + 1);
  EXPECT_TRUE(Shop(1).getProduceQueue()->empty());
  // The clock outlives the last job for a moment; the following ticks find nothing to do, hide the
  // info and end the schedule.
  StepSeconds(2.1f);
  EXPECT_FALSE(room->IsScheduled("Clock1s"));
  EXPECT_FALSE(room->ShopUI_Info[1]->activeSelf());
}

// Each shop's own members open and close its inner UI and touch no other
// shop's; the switch reaches them by id and ignores other ids.
TEST_F(BaseRoom, EachShopsOwnMembersOpenAndCloseOnlyItsInnerUI) {
  using Member = void (*)(RealRoomScript&);
  struct Case {
    int32_t id;
    Member open, close;
  };
  const Case cases[] = {
      {0, [](RealRoomScript& r) { r.openGunShopUI(); }, [](RealRoomScript& r) { r.closeGunShopUI(); }},
      {1, [](RealRoomScript& r) { r.openMedShopUI(); }, [](RealRoomScript& r) { r.closeMedShopUI(); }},
      {2, [](RealRoomScript& r) { r.openBombShopUI(); }, [](RealRoomScript& r) { r.closeBombShopUI(); }},
      {3, [](RealRoomScript& r) { r.openCoffeeShopUI(); }, [](RealRoomScript& r) { r.closeCoffeeShopUI(); }},
      {4, [](RealRoomScript& r) { r.openTopShopUI(); }, [](RealRoomScript& r) { r.closeTopShopUI(); }},
      {5, [](RealRoomScript& r) { r.openCarShopUI(); }, [](RealRoomScript& r) { r.closeCarShopUI(); }}};
  for (int32_t i = 0; i < RealRoomScript::kShops; ++i) {
    room->ShopUI_NormalBtn[i] = platform::SceneObject::Create("Normal", &room->object());
    room->ShopUI_BuildBtn[i] = platform::SceneObject::Create("Build", &room->object());
    room->ShopInnerUI[i] = platform::SceneObject::Create("Inner", &room->object());
  }
  SetCoins(100000);
  Shop(2).setLevel(2);
  // Shop 2 is put into an upgrade so that one of the six rows takes the other branch: it must show
  // its info and build button where the rest show the normal button.
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(Shop(2)));
  auto shown = [&](const platform::Ref<platform::SceneObject>& o) { return o->activeSelf(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each row starts with the inner UIs on and the info and buttons off, the opposite of what
    // opening and closing should produce. Anything left over from the previous row would otherwise
    // hide a wrong change.
    for (int32_t i = 0; i < RealRoomScript::kShops; ++i) {
      room->ShopInnerUI[i]->SetActive(true);
      room->ShopUI_Info[i]->SetActive(false);
      room->ShopUI_NormalBtn[i]->SetActive(false);
      room->ShopUI_BuildBtn[i]->SetActive(false);
    }
    c.open(*room);
    const bool upgrading = c.id == 2;
    for (int32_t i = 0; i < RealRoomScript::kShops; ++i) {
      EXPECT_EQ(shown(room->ShopUI_Info[i]), i == c.id && upgrading) << i;
      EXPECT_EQ(shown(room->ShopUI_NormalBtn[i]), i == c.id && !upgrading) << i;
      EXPECT_EQ(shown(room->ShopUI_BuildBtn[i]), i == c.id && upgrading) << i;
    }
    c.close(*room);
    for (int32_t i = 0; i < RealRoomScript::kShops; ++i) EXPECT_EQ(shown(room->ShopInnerUI[i]), i != c.id) << i;
    // Opened again first, so that the switch has something to close and the check cannot pass on
    // the state left by the member.
    room->ShopInnerUI[c.id]->SetActive(true);
    room->switchInnerShop(c.id, false);
    EXPECT_FALSE(shown(room->ShopInnerUI[c.id])) << "the switch closes the same shop";
  }
  for (int32_t i = 0; i < RealRoomScript::kShops; ++i) {
    room->ShopInnerUI[i]->SetActive(true);
    room->ShopUI_NormalBtn[i]->SetActive(false);
  }
  // The ids just below and just above the valid range 0 to 5. Both directions are tried, against
  // inner UIs that are on and buttons that are off, so a wrongly accepted id would show up.
  for (int32_t id : {-1, 6}) {
    room->switchInnerShop(id, false);
    room->switchInnerShop(id, true);
  }
  for (int32_t i = 0; i < RealRoomScript::kShops; ++i) {
    EXPECT_TRUE(shown(room->ShopInnerUI[i])) << i;
    EXPECT_FALSE(shown(room->ShopUI_NormalBtn[i])) << i;
  }
}

TEST_F(BaseRoom, AnUpgradingShopShowsItsNameAndTheUpgradesTime) {
  SetCoins(100);
  Shop(2).setLevel(2);
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(Shop(2)));
  auto bomb = Item(2);
  // This job was due 5 seconds ago, yet it has to wait as long as the shop is upgrading.
  PutJob(Shop(2), 0, *bomb, "Produce", -5, 60);
  int32_t amount = bomb->getAmount();
  room->Clock1s();
  EXPECT_EQ(room->ShopUI_Lv[2]->text(), GameText::GetShopName(2));
  // The step from level 2 to 3 takes 120 seconds. None of it has passed, so the text reads "2m"
  // and the bar is full.
  EXPECT_EQ(room->ShopUI_Time[2]->text(), "2m");
  EXPECT_FLOAT_EQ(room->ShopUI_Bar[2]->fillAmount(), 1.0f);
  EXPECT_EQ(bomb->getAmount(), amount);
  clock->AdvanceSeconds(120);
  room->Clock1s();
  // The pass that ends the upgrade does only that; the amount is still unchanged after it.
  EXPECT_EQ(Shop(2).getLevel(), 3);
  EXPECT_EQ(bomb->getAmount(), amount);
  room->Clock1s();  // the overdue job finishes at the first pass after the upgrade
  EXPECT_EQ(bomb->getAmount(), amount + 1);
}

TEST_F(BaseRoom, FuelRecoversWholePeriodsFromTheLastRecovery) {
  // One row: the fuel and the age of the last recovery in seconds, before and after the check. A
  // negative age is a date in the future.
  struct Case {
    int32_t fuel;
    double lastAgo;
    int32_t fuelAfter;
    double lastAgoAfter;
  };
  int32_t max = VelkFormula::GetPlayerMaxFuel();
  const Case cases[] = {
      {3, 1000, 6, 100},           // 3 periods; the part already passed counts on
      {max - 1, 1000, max, 0},     // capped: the clock restarts now
      {max, 1000, max, 1000},      // full fuel leaves the clock alone
      {3, -600, 3, -600},          // a recovery date in the future gives nothing
      {3, 299, 3, 299},            // no whole period yet
  };
  for (const Case& c : cases) {
    StaticHelper::SetPlayerFuel(c.fuel);
    Setting(UserKey::LastRecoverFuelTime_Id).setDoubleValue(OleIn(-c.lastAgo));
    room->CheckFuelRecover();
    EXPECT_EQ(StaticHelper::GetPlayerFuel(), c.fuelAfter) << c.fuel << " " << c.lastAgo;
    // The minus sign turns the seconds until the stored date into its age, to match the table.
    EXPECT_NEAR(-ShopJobQueue::SecondsUntil(Setting(UserKey::LastRecoverFuelTime_Id).getDoubleValue()),
                c.lastAgoAfter, 0.01)
        << c.fuel << " " << c.lastAgo;
  }
}

TEST_F(BaseRoom, SetupRecoversFuelEveryTenSeconds) {
  StaticHelper::SetPlayerFuel(3);
  // 10 seconds old at Setup, which is no whole period, so the fuel stays at 3. With 295 more the
  // age is 305 and passes 300 once, which the ten-second check turns into 1 fuel.
  Setting(UserKey::LastRecoverFuelTime_Id).setDoubleValue(OleIn(-10));
  room->Setup();
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), 3);
  clock->AdvanceSeconds(295);
  StepSeconds(10.05f);
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), 4);
  EXPECT_EQ(room->Header_Fuel->text(), "4/" + std::to_string(VelkFormula::GetPlayerMaxFuel()));
}

TEST_F(BaseRoom, BoostTimersShowHoursAndMinutesAndStopWithNoBoost) {
  room->OpenCoffeeDisplay();
  EXPECT_FALSE(room->IsScheduled("checkCoffee"));
  for (int32_t k = 0; k < 4; ++k) EXPECT_FALSE(room->Coffee_UI[k]->activeSelf());

  // 25 h 5 min 30 s must read "25:05": the hours run on past 24 and the seconds are dropped. In
  // the same way 9 min 10 s reads "00:09". The boost that ended 5 seconds ago gets no timer.
  Setting(UserKey::HealthBoost).setDoubleValue(OleIn(25 * 3600 + 5 * 60 + 30));
  Setting(UserKey::SpeedBoost).setDoubleValue(OleIn(9 * 60 + 10));
  Setting(UserKey::MoneyBoost).setDoubleValue(OleIn(-5));
  room->OpenCoffeeDisplay();
  EXPECT_TRUE(room->IsScheduled("checkCoffee"));
  EXPECT_FALSE(room->Coffee_UI[0]->activeSelf());
  EXPECT_TRUE(room->Coffee_UI[1]->activeSelf());
  EXPECT_EQ(room->Coffee_Timer[1]->text(), "25:05");
  EXPECT_EQ(room->Coffee_Timer[3]->text(), "00:09");
  EXPECT_FALSE(room->Coffee_UI[2]->activeSelf());

  // 26 hours outlast the longer of the two boosts, so the next check hides the timers and ends its
  // own schedule.
  clock->AdvanceSeconds(26 * 3600);
  StepSeconds(10.05f);
  EXPECT_FALSE(room->Coffee_UI[1]->activeSelf());
  EXPECT_FALSE(room->IsScheduled("checkCoffee"));
}

TEST_F(BaseRoom, TheTutorialStatusPicksThePhaseOrTheLoginBonus) {
  // The step each phase's entry reaches (its first step runs at once), 0 for no entry.
  struct Case {
    double status;
    int32_t step;
    bool bonus;
    bool lit1, lit2, lit3;
  };
  // The rows share one base, and the lights carry over from row to row. Status 170 leaves light 2
  // on while 205 expects it off, so TutorCheck has to switch lights off as well as on.
  const Case cases[] = {
      {0, 200, false, false, false, false},     {99, 0, true, false, false, false},
      {100, 4200, false, false, false, false},  {125, 5500, false, false, false, false},
      {150, 0, true, false, false, false},      {170, 9100, false, true, true, false},
      {205, 5310, false, true, false, false},   {210, 0, true, true, false, false},
      {245, 8100, false, true, true, false},    {285, 12100, false, true, true, true},
      {500, 0, true, true, true, true},
  };
  for (const Case& c : cases) {
    // A new tutor and a new bonus for each row, so that the step and the setup count start fresh.
    auto& tutorObj = platform::SceneObject::Create("Tutor");
    room->tutor = tutorObj.Add<TutorScript>();
    auto& bonus = platform::SceneObject::Create("Bonus").Add<DailyBonusScript>();
    room->DailyBonusS = bonus;
    Setting(UserKey::TutorStatus).setDoubleValue(c.status);
    room->TutorCheck();
    EXPECT_EQ(room->tutor->stageNo, c.step) << c.status;
    EXPECT_EQ(bonus.setupCount, c.bonus ? 1 : 0) << c.status;
    EXPECT_EQ(base->GetShopLight(1), c.lit1) << c.status;
    EXPECT_EQ(base->GetShopLight(2), c.lit2) << c.status;
    EXPECT_EQ(base->GetShopLight(3), c.lit3) << c.status;
  }
}

TEST_F(BaseRoom, AFinishedTutorialIsDestroyedAndLaterChecksDoNothing) {
  room->tutor = platform::SceneObject::Create("Tutor").Add<TutorScript>();
  auto& bonus = platform::SceneObject::Create("Bonus").Add<DailyBonusScript>();
  room->DailyBonusS = bonus;
  // Status 999 ends the tutorial for good: the bonus is set up once more and the tutor destroyed.
  // At 500, in the table above, the tutor still exists after the check.
  Setting(UserKey::TutorStatus).setDoubleValue(999);
  room->TutorCheck();
  EXPECT_EQ(bonus.setupCount, 1);
  EXPECT_EQ(room->tutor.get(), nullptr);
  EXPECT_TRUE(base->GetShopLight(3));
  // With the tutor gone the check returns without effect, so the bonus is not given a second time.
  room->TutorCheck();
  EXPECT_EQ(bonus.setupCount, 1);
}

TEST_F(BaseRoom, TheCarShopOpensFromFloorFiveAndTheCarShowsFromFloorThree) {
  up->setUserCurrentFloor(4);
  // Floor 4 lies between the two limits: the car is already visible, but its shop stays closed
  // until floor 5.
  EXPECT_FALSE(room->PressShop(5));
  room->CheckCar();
  EXPECT_TRUE(base->TheCar->activeSelf());
  up->setUserCurrentFloor(2);
  room->CheckCar();
  EXPECT_FALSE(base->TheCar->activeSelf());
  up->setUserCurrentFloor(5);
  EXPECT_TRUE(room->PressShop(5));
  EXPECT_EQ(room->ZoomedInId, 5);
  room->PressShopInUIExit();
  // -1 means that no shop is entered.
  EXPECT_EQ(room->ZoomedInId, -1);

  // A shop's light also decides whether it can be entered: with the light off the press is
  // refused.
  base->CloseShopLight(2);
  EXPECT_FALSE(room->PressShop(2));
  base->OpenShopLight(2);
  EXPECT_TRUE(room->PressShop(2));
  // The clerk stands still while the player is inside and may walk again after the exit.
  EXPECT_TRUE(base->StaffAgent[2]->isStopped());
  room->PressShopInUIExit();
  EXPECT_FALSE(base->StaffAgent[2]->isStopped());
}

TEST_F(BaseRoom, AShopOpensItsListAndPanelUnderTheTopAndLeavingDestroysThem) {
  // Stands in for the real page: the list needs a scroller and a cell, both with a size, before
  // the room sets it up.
  platform::Assets::RegisterTemplate(ResourcePaths::kWeaponBarTemplate, [](platform::SceneObject& root) {
    auto& list = root.Add<ItemListController>();
    auto& view = platform::SceneObject::Create("Scroll", &root);
    view.Add<platform::UiRect>().SetSize({300, 600});
    list.myScroller = view.Add<platform::RecycledList>();
    auto& cell = platform::SceneObject::Create("Cell", &root);
    cell.Add<platform::UiRect>().SetSize({280, 100});
    list.Cell = cell.Add<ItemListCell>();
  });
  platform::Assets::RegisterTemplate(ResourcePaths::kDisplayPanelTemplate,
                                     [](platform::SceneObject& root) { root.Add<DisplayPanelScript>(); });
  platform::Assets::RegisterTemplate(ResourcePaths::kWorldMapTemplate,
                                     [](platform::SceneObject& root) { root.Add<WorldMapScript>(); });
  // The parent that the opened pages have to be attached to, so it must exist before the press.
  room->OnTop = platform::SceneObject::Create("OnTop", &room->object());
  ASSERT_TRUE(room->PressShop(1));
  ItemListController* list = room->itemListController.get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->transform().parent(), &room->OnTop->transform());
  // The menu id is the id of the pressed shop, and the panel starts on the first entry of that
  // list.
  EXPECT_EQ(list->GetMenuId(), 1);
  ASSERT_NE(room->displayPanelScript.get(), nullptr);
  EXPECT_EQ(room->displayPanelScript->userWeapon, list->GetListItem(0));
  // A second shop reuses the pages.
  room->PressShopInUIExit();
  // Leaving clears both references immediately, without an engine step in between.
  EXPECT_EQ(room->itemListController.get(), nullptr);
  EXPECT_EQ(room->displayPanelScript.get(), nullptr);
  EXPECT_EQ(room->ZoomedInId, -1);
  // The world map is made once and kept.
  room->PressWorld();
  // The address is remembered so that the second press can be seen to return the same map. Only
  // KillWorldMapPage removes it here.
  WorldMapScript* map = room->worldMapScript.get();
  ASSERT_NE(map, nullptr);
  room->PressWorld();
  EXPECT_EQ(room->worldMapScript.get(), map);
  room->KillWorldMapPage();
  EXPECT_EQ(room->worldMapScript.get(), nullptr);
  // A page whose template is missing is logged and not made.
  room->PressOption();
  EXPECT_EQ(room->optionScript.get(), nullptr);
  EXPECT_TRUE(LoggedError("OptionMenu"));
}

}  // namespace
}  // namespace game
