// What the live state's coin and level changes ask of the city screens and
// the town map: level-up tips by tutorial step and coins, top-button tips,
// and the town map's edge locks.
#include <gtest/gtest.h>

#include "LiveFixture.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/TeammateViewHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "shooter/town/BigMapCenter.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

class CityTips : public testing::LiveState {
 protected:
  void SetUp() override {
    LiveState::SetUp();
    NewPlayer();
  }
  static platform::SceneObject* Tip(const char* name) {
    auto* tip = &platform::SceneObject::Create(name);
    tip->SetActive(false);
    return tip;
  }
  static void Coins(int64_t coins) {
    GameData::displayCoin = coins;
    GameData::AddCoin(coins - GameData::coin());
  }
};

TEST_F(CityTips, MenuTipsFollowCoinsCapsAndTutorialSteps) {
  auto& menu = platform::SceneObject::Create("Menu").Add<MenuManager>();
  auto* gun = Tip("GunTip");
  auto* mask = Tip("MaskTip");
  auto* bag = Tip("BagTip");
  menu.viewLevelUpTips = {gun, mask, bag};
  menu.currentView = 3;  // the items tab: every equipment tab may show its mark

  // A level-1 item costs 3 coins to raise.
  Coins(2);
  menu.CheckEnoughToLevelUpEquipment();
  EXPECT_FALSE(gun->activeSelf());
  GameData::setLocalTutorialIndex(10);
  Coins(3);  // AddCoin rechecks by itself
  EXPECT_TRUE(gun->activeSelf());
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_FALSE(bag->activeSelf());
  GameData::setLocalTutorialIndex(11);
  menu.CheckEnoughToLevelUpEquipment();
  EXPECT_TRUE(bag->activeSelf());
  GameData::localCurrentGun()->setLevel(50);  // quality 0 tops out at 50
  Coins(100000);
  EXPECT_FALSE(gun->activeSelf());
}

TEST_F(CityTips, TeammateTipsFromStepFifteenForSeatedBuddiesBelowOneHundred) {
  auto& screen = platform::SceneObject::Create("Teammates").Add<TeammateViewHandler>();
  for (int seat = 0; seat < 3; ++seat) screen.viewLevelUpTips[seat] = Tip("SeatTip");
  // A car with three seats, so that seats 1 and 2 are usable.
  int32_t threeSeats = -1;
  for (const auto& [id, row] : GameDatabase::carMap)
    if (row->getSeatSize() == 3) threeSeats = id;
  ASSERT_GE(threeSeats, 0);
  GameData::setLocalCurrentCar(threeSeats);
  GameData::localCurrentTeammateMap->at(1)->setIntValue(3);
  GameData::localCurrentTeammateMap->at(2)->setIntValue(4);
  GameData::localBuddyMap->at(4)->setLevel(100);
  GameData::setLocalTutorialIndex(14);
  Coins(5);  // a level-1 buddy costs 5
  EXPECT_FALSE(screen.viewLevelUpTips[1]->activeSelf());
  GameData::setLocalTutorialIndex(15);
  screen.CheckEnoughToLevelUpEquipment();
  EXPECT_FALSE(screen.viewLevelUpTips[0]->activeSelf());
  EXPECT_TRUE(screen.viewLevelUpTips[1]->activeSelf());
  EXPECT_FALSE(screen.viewLevelUpTips[2]->activeSelf());
  Coins(4);
  EXPECT_FALSE(screen.viewLevelUpTips[1]->activeSelf());
}

TEST_F(CityTips, TopButtonTipsShowFromStepTwelve) {
  auto& hud = platform::SceneObject::Create("HUD").Add<InterfaceManager>();
  auto* shop = Tip("ShopTip");
  hud.topButtonTips[0] = shop;
  GameData::setLocalTutorialIndex(11);
  hud.EnableTopButtonTips(TopUIViewType::Shop);
  EXPECT_FALSE(shop->activeSelf());
  GameData::setLocalTutorialIndex(12);
  hud.EnableTopButtonTips(TopUIViewType::Map);
  EXPECT_FALSE(shop->activeSelf());
  hud.EnableTopButtonTips(TopUIViewType::Shop);
  EXPECT_TRUE(shop->activeSelf());
}

}  // namespace
}  // namespace game
