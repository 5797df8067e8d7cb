// Town buildings: income by the hour up to three hours' worth, the clock row
// shared with the base room, buying, collecting and the fifth building.
#include "shooter/town/BuildingBuyer.h"

#include <gtest/gtest.h>

#include "data/UserSetting.h"
#include "platform/device/Clock.h"
#include "platform/device/ManualClock.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"

namespace game::testing {
namespace {

class TownIncome : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    now = platform::Clock::Now();
    Clock().setDoubleValue(now.ToOADate());
    auto& o = platform::SceneObject::Create("Buyer");
    buyer = &o.Add<BuildingBuyer>();
    buyer->Price = platform::SceneObject::Create("Price", &o).Add<platform::Label>();
    buyer->Btn_txt = platform::SceneObject::Create("Btn", &o).Add<platform::Label>();
    for (int32_t id : {15000019, 15000020, 15000021}) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    // Building and owner names.
    for (int32_t id = 16100000; id < 16110000; ++id) GameLanguageManager::languageMap[id] = "name";
    for (int32_t id = 17000000; id < 17000100; ++id) GameLanguageManager::languageMap[id] = "boss";
  }
  static UserSetting& Clock() { return *StaticHelper::GetUserSetting(UserKey::LastRecoverFuelTime_Id); }
  static UserShop& Building(int32_t town, int32_t slot) { return *StaticHelper::GetCityBuilding(town, slot); }
  void Own(int32_t town, int32_t slot, double stored) {
    Building(town, slot).setLevel(1);
    Building(town, slot).setStoredCoin(stored);
  }
  // The building's income accrued over `seconds`, from the clock row back then.
  void Accrue(double seconds) {
    BigMapCenter::calPeriodMoney(now.AddSeconds(-seconds));
  }

  platform::DateTime now;
  BuildingBuyer* buyer = nullptr;
};

TEST_F(TownIncome, OwnedBuildingsEarnByTheHourUpToThreeHours) {
  ASSERT_EQ(Building(1, 0).getFinishTime(), 50.0);
  Own(1, 0, 10);
  Accrue(1800);
  EXPECT_NEAR(Building(1, 0).getStoredCoin(), 35.0, 1e-9);
  Accrue(7 * 24 * 3600.0);
  EXPECT_EQ(Building(1, 0).getStoredCoin(), 150.0);
  Accrue(0);
  EXPECT_EQ(Building(1, 0).getStoredCoin(), 150.0);
  // Not owned: nothing, however long.
  Building(1, 1).setLevel(0);
  Building(1, 2).setLevel(-2);
  Accrue(100000);
  EXPECT_EQ(Building(1, 1).getStoredCoin(), 0.0);
  EXPECT_EQ(Building(1, 2).getStoredCoin(), 0.0);
  EXPECT_NEAR(Clock().getDoubleValue(), now.ToOADate(), 1e-9);
}

TEST_F(TownIncome, TheTownAccruesFromTheSharedClockRowAndOnRefocus) {
  Own(2, 0, 0);  // 70 an hour
  Clock().setDoubleValue(now.AddSeconds(-3600).ToOADate());
  const double hoursBefore = StaticHelper::GetUserSetting(UserKey::Time_HourGone)->getDoubleValue();
  auto& center = platform::SceneObject::Create("Town").Add<BigMapCenter>();
  Frames(1);  // its first run accrues at once
  EXPECT_NEAR(Building(2, 0).getStoredCoin(), 70.0, 1e-6);
  EXPECT_NEAR(StaticHelper::GetUserSetting(UserKey::Time_HourGone)->getDoubleValue() - hoursBefore, 3600.0, 1e-3);
  EXPECT_TRUE(center.IsScheduled("moneyPeriod"));
  Clock().setDoubleValue(now.AddSeconds(-1800).ToOADate());
  center.OnAppFocus(true);
  EXPECT_NEAR(Building(2, 0).getStoredCoin(), 105.0, 1e-6);
  // An empty clock row is stamped first and earns nothing.
  Clock().setDoubleValue(0);
  center.veryBeginingCalMoney();
  EXPECT_NEAR(Building(2, 0).getStoredCoin(), 105.0, 1e-6);
  EXPECT_GT(Clock().getDoubleValue(), 0.0);
}

// A building bought while the town runs fills its store minute by minute,
// with no restart and no return of the app's focus.
TEST_F(TownIncome, ABuildingBoughtWhileTheTownRunsEarnsEveryPeriod) {
  auto clock = platform::Clock::UseManual(now);
  auto& center = platform::SceneObject::Create("Town").Add<BigMapCenter>();
  Frames(1);
  Own(2, 0, 0);  // 70 an hour, bought after the town's first accrual
  const double hoursBefore = StaticHelper::GetUserSetting(UserKey::Time_HourGone)->getDoubleValue();
  Seconds(center._income_period / 2);  // the checks fall between two accruals
  for (int minute = 1; minute <= 3; ++minute) {
    clock->AdvanceSeconds(center._income_period);
    Seconds(center._income_period);
    EXPECT_NEAR(Building(2, 0).getStoredCoin(), 70.0 * minute * center._income_period / 3600.0, 1e-6) << minute;
  }
  EXPECT_NEAR(StaticHelper::GetUserSetting(UserKey::Time_HourGone)->getDoubleValue() - hoursBefore,
              3 * center._income_period, 1e-3);
  EXPECT_TRUE(center.IsScheduled("moneyPeriod"));
  // The cap still holds over a long stay.
  clock->AdvanceSeconds(4 * 3600.0);
  Seconds(center._income_period);
  EXPECT_EQ(Building(2, 0).getStoredCoin(), 210.0);
}

TEST_F(TownIncome, BuyingNeedsThePriceAndTheFourthOpensTheFifth) {
  for (int slot = 0; slot < 3; ++slot) Own(3, slot, 0);
  Building(3, 3).setLevel(0);
  Building(3, 4).setLevel(-2);
  const float price = VelkFormula::GetBuildingPrice(Building(3, 3));
  EXPECT_EQ(price, 2400.0f);  // 3 x 100 + 100 + 3 x 1000 - 1000
  StaticHelper::GetUserProfile()->setUserCoins(2399);
  buyer->Setup(StaticHelper::GetCityBuilding(3, 3));
  buyer->PressTheBtn();
  EXPECT_EQ(Building(3, 3).getLevel(), 0);
  StaticHelper::GetUserProfile()->setUserCoins(2400);
  buyer->PressTheBtn();
  EXPECT_EQ(Building(3, 3).getLevel(), 1);
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCoins(), 0);
  EXPECT_EQ(Building(3, 4).getLevel(), 0);  // the fifth is for sale
  EXPECT_EQ(buyer->Btn_txt.get()->text(), "t15000021");
}

TEST_F(TownIncome, BuyingTheThirdWhileTheFourthIsLockedKeepsTheFifthLocked) {
  for (int slot = 0; slot < 2; ++slot) Own(4, slot, 0);
  Building(4, 2).setLevel(0);
  Building(4, 3).setLevel(-2);
  Building(4, 4).setLevel(-2);
  StaticHelper::GetUserProfile()->setUserCoins(100000);
  buyer->Setup(StaticHelper::GetCityBuilding(4, 2));
  buyer->PressTheBtn();
  EXPECT_EQ(Building(4, 2).getLevel(), 1);
  EXPECT_EQ(Building(4, 4).getLevel(), -2);
}

TEST_F(TownIncome, CollectingPaysWholeCoinsAndCountsTheFraction) {
  Own(1, 0, 149.6);
  StaticHelper::GetUserProfile()->setUserCoins(0);
  auto& center = platform::SceneObject::Create("Town").Add<BigMapCenter>();
  center.CurrentMapId = 4;
  const double total = StaticHelper::GetUserSetting(UserKey::Profile_CityTotalProfit + 4)->getDoubleValue();
  buyer->Setup(StaticHelper::GetCityBuilding(1, 0));
  buyer->PressTheBtn();
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCoins(), 149);
  EXPECT_NEAR(StaticHelper::GetUserSetting(UserKey::Profile_CityTotalProfit + 4)->getDoubleValue() - total, 149.6, 1e-9);
  EXPECT_EQ(Building(1, 0).getStoredCoin(), 0.0);
  EXPECT_EQ(buyer->Price.get()->text(), "149");  // the count-down starts at the stored coins
  Seconds(1.0f);
  EXPECT_EQ(buyer->Price.get()->text(), "0");
  buyer->PressTheBtn();  // nothing stored: nothing happens
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCoins(), 149);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The device clock set back between runs: the stored time is ahead of now.
TEST_F(TownIncome, AClockRowAheadOfNowEarnsNothingAndTakesNothing) {
  Own(1, 0, 40);
  const double hours = StaticHelper::GetUserSetting(UserKey::Time_HourGone)->getDoubleValue();
  BigMapCenter::calPeriodMoney(now.AddSeconds(3600));
  EXPECT_EQ(Building(1, 0).getStoredCoin(), 40.0);
  EXPECT_EQ(StaticHelper::GetUserSetting(UserKey::Time_HourGone)->getDoubleValue(), hours);
  EXPECT_NEAR(Clock().getDoubleValue(), now.ToOADate(), 1e-9);
}

}  // namespace
}  // namespace game::testing
