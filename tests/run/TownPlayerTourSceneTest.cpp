// The runner's town scene with the scripted town player's lesser errands.
// Hurt on arriving at a map, it walks into the food cart's stand, taps the
// HUD's button and eats (ten coins, twenty health). Now and then it walks
// into the car shop's stand, enters by the HUD's button, raises its worn car
// by the upgrade button while the coins pay its next level beyond the gun's,
// and leaves by the exit, walking past the food cart's panel on its way. On its
// first map screen it also presses the options' cloud buttons, slides the
// tips list out and back, taps a mini map icon (the guide line leads there),
// looks at the skill page's weapon tabs and reads its reset's refusal, and
// holds the next town's info page open while its traffic drives and its
// photo changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/run/MiniMap.h"
#include "shooter/town/MapGuideLine.h"

namespace {

class TownPlayerTour : public testrun::TownSceneFixture {
 protected:
  // Story done at this level, every building of the first town owned and
  // one mission far away in town 10; the town loaded again on it.
  std::shared_ptr<game::UserProfile> Enter(int32_t level, int64_t coins, bool carLicence = false) {
    auto profile = game::StaticHelper::GetUserProfile();
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
    game::StaticHelper::GetUserSetting(game::UserKey::Tutor_CarLincese)->setIntValue(carLicence ? 1 : 0);
    profile->setUserLevel(level);
    for (auto& [slot, shop] : *profile->getUserCityMap()->at(1)->getBuildingMap())
      if (shop) shop->setLevel(1);
    for (auto& [key, city] : *profile->getUserCityMap())
      if (city)
        for (auto& [slot, row] : *city->getMissionMap())
          if (row) row->setIntValue(-1);
    profile->getUserCityMap()->at(10)->getMissionMap()->at(0)->setIntValue(1);
    profile->setUserCoins(coins);
    platform::Scenes::LoadNow(content::kGameScene);
    Frames(60);
    platform::Log::Clear();
    return profile;
  }
  static bool ShopOpen() {
    auto* hub = game::NewShopUIScript::GetInstance().get();
    auto* shop = hub ? hub->oneShop.get() : nullptr;
    return shop && shop->object().activeInHierarchy();
  }
  void Watch() override {
    auto* p = game::PlayerController::GetInstance().get();
    const int64_t coins = game::StaticHelper::GetUserProfile()->getUserCoins();
    if (p && p->IsEating && !sawEating) biteCost = coinsBefore - coins;
    if (p && p->IsEating) sawEating = true;
    coinsBefore = coins;
    if (auto* screen = game::BigMapViewScript::GetInstance().get()) {
      sawTipsOpen = sawTipsOpen || screen->tipsListOpened;
      if (auto* skill = screen->SkillPage.get(); skill && skill->object().activeInHierarchy()) pages.insert(skill->page_id);
      if (auto* info = screen->cityInfoPage.get(); info && info->object().activeInHierarchy()) {
        const size_t cars = info->car_List.size();
        if (cars < lastCars) carsArrived = true;  // a car's drive ended and it went
        lastCars = cars;
        mostCars = std::max(mostCars, cars);
        if (auto* cover = info->Event_cityCover.get(); cover && cover->fillAmount() > 0.5f) photoWiped = true;
      }
    }
    // A route to an icon of the screen's own mini map (the game's own
    // targets are the street map's icons), drawn.
    auto* screen = game::BigMapViewScript::GetInstance().get();
    auto* guide = game::MapGuideLine::GetInstance().get();
    if (screen && screen->minimap && guide && guide->pathTarget.get()) {
      bool picked = false;
      for (auto& icon : screen->minimap->icons) picked = picked || icon.get() == guide->pathTarget.get();
      for (auto& l : guide->line_pool)
        if (picked && l.get() && l->object().activeSelf()) guideShown = true;
    }
  }
  bool sawEating = false, sawTipsOpen = false, carsArrived = false, photoWiped = false, guideShown = false;
  size_t lastCars = 0, mostCars = 0;
  int64_t coinsBefore = 0, biteCost = -1;
  std::set<int32_t> pages;
};

TEST_F(TownPlayerTour, HurtOnArrivalItEatsAtTheFoodCartThroughTheStandsButton) {
  Enter(1, 100);
  auto* p = game::PlayerController::GetInstance().get();
  auto* stands = game::CityObjectScript::GetInstance().get();
  ASSERT_TRUE(p && stands && stands->FoodCart_Stand);
  ASSERT_TRUE(stands->FoodCart_Stand->object().activeInHierarchy()) << "no food cart on the first map";
  p->Health = 0.3f * p->MaxHealth;
  const float hurt = p->Health;
  for (int i = 0; i < 120 && Line("meatsEaten") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("meatsEaten"), 1);
  EXPECT_TRUE(sawEating) << "the meat was never in hand";
  EXPECT_FLOAT_EQ(p->Health, hurt + 20);
  EXPECT_EQ(biteCost, content::TownPlayer::kMeatPrice);
  EXPECT_FALSE(p->IsEating);
  EXPECT_EQ(Line("walksGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerTour, WholeOrWithoutCoinsItPassesTheFoodCart) {
  struct Case {
    float health;
    int64_t coins;
  } cases[] = {{1.0f, 100}, {0.3f, 5}};
  for (const Case& c : cases) {
    town = content::TownPlayer{};
    Enter(1, c.coins);
    auto* p = game::PlayerController::GetInstance().get();
    ASSERT_NE(p, nullptr);
    p->Health = c.health * p->MaxHealth;
    sawEating = false;
    Played(30);
    EXPECT_EQ(Line("meatsEaten"), 0) << c.health << " " << c.coins;
    EXPECT_FALSE(sawEating) << c.health << " " << c.coins;
  }
}

TEST_F(TownPlayerTour, ItRaisesItsWornCarInTheCarShopAndLeavesByTheExit) {
  auto profile = Enter(1, 0, true);
  const auto& worn = *profile->getUserEquiped();
  auto at = worn.find(game::UserKey::Car_EquipPos_Id);
  ASSERT_NE(at, worn.end());
  auto car = at->second;
  ASSERT_TRUE(car && car->getLevel() >= 1);
  const int32_t level = car->getLevel();
  // Two levels' worth and less than a third, beyond the worn gun's next
  // level (the guns come first).
  float two = game::VelkFormula::GetWeaponUpgradeCost(*car);
  car->setLevel(level + 1);
  two += game::VelkFormula::GetWeaponUpgradeCost(*car);
  car->setLevel(level);
  auto gun = worn.at(1);
  ASSERT_TRUE(gun && gun->getLevel() >= 1);
  profile->setUserCoins(static_cast<int64_t>(two + game::VelkFormula::GetWeaponUpgradeCost(*gun)) + 1);
  auto* stands = game::CityObjectScript::GetInstance().get();
  ASSERT_TRUE(stands && stands->Car_Stand && stands->Car_Stand->object().activeInHierarchy()) << "no car shop stand";
  bool shopSeen = false;
  for (int i = 0; i < 120 && (Line("carShopVisits") < 1 || ShopOpen() ||
                              game::PlayerController::GetInstance()->IsLockedStreetUI); ++i) {
    Played(0.5);
    shopSeen = shopSeen || ShopOpen();
  }
  EXPECT_TRUE(shopSeen);
  EXPECT_EQ(Line("carShopVisits"), 1);
  EXPECT_EQ(car->getLevel(), level + 2);
  EXPECT_EQ(Line("carLevelsBought"), 2);
  EXPECT_FALSE(ShopOpen());
  EXPECT_FALSE(game::PlayerController::GetInstance()->IsLockedStreetUI);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerTour, WithTooFewCoinsForTheCarsNextLevelItLooksAndLeavesTheCarAsItIs) {
  auto profile = Enter(1, 0, true);
  auto car = profile->getUserEquiped()->at(game::UserKey::Car_EquipPos_Id);
  ASSERT_TRUE(car && car->getLevel() >= 1);
  const int32_t level = car->getLevel();
  const int64_t coins = static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(*car)) - 1;
  profile->setUserCoins(coins);
  for (int i = 0; i < 120 && (Line("carShopVisits") < 1 || ShopOpen() ||
                              game::PlayerController::GetInstance()->IsLockedStreetUI); ++i)
    Played(0.5);
  EXPECT_EQ(Line("carShopVisits"), 1);
  EXPECT_FALSE(ShopOpen());
  EXPECT_EQ(car->getLevel(), level);
  EXPECT_EQ(Line("carLevelsBought"), 0);
  EXPECT_EQ(profile->getUserCoins(), coins);
  EXPECT_FALSE(game::PlayerController::GetInstance()->IsLockedStreetUI);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerTour, OnItsWayToTheCarShopItWalksPastTheFoodCartsPanel) {
  // Whole, standing in the food cart's stand as the car shop's errand
  // starts: the cart's panel shows, and its button would buy a bite.
  auto profile = Enter(1, 0, true);
  auto car = profile->getUserEquiped()->at(game::UserKey::Car_EquipPos_Id);
  ASSERT_TRUE(car && car->getLevel() >= 1);
  const int64_t coins = static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(*car)) - 1;
  profile->setUserCoins(coins);
  auto* stands = game::CityObjectScript::GetInstance().get();
  auto* p = game::PlayerController::GetInstance().get();
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_TRUE(stands && stands->FoodCart_Stand && stands->Car_Stand && p && hud);
  const platform::Vec3 cart = stands->FoodCart_Stand->object().transform().position();
  platform::Transform& body = p->MoveBody.get() ? p->MoveBody->transform() : p->object().transform();
  bool panel = false;
  for (int i = 0; i < 60; ++i) {
    body.SetPosition(cart);
    if (auto* agent = p->nma.get()) agent->Warp(cart);
    platform::Engine::Step(1.0f / 60);
    panel = panel || (hud->NPCInter_UI && hud->NPCInter_UI->activeInHierarchy());
  }
  ASSERT_TRUE(panel) << "the food cart's panel never showed";
  ASSERT_TRUE(stands->FoodCart_Stand->isPlayerNear);
  for (int i = 0; i < 120 && (Line("carShopVisits") < 1 || ShopOpen() ||
                              game::PlayerController::GetInstance()->IsLockedStreetUI); ++i)
    Played(0.5);
  EXPECT_EQ(Line("carShopVisits"), 1);
  EXPECT_FALSE(sawEating) << "the cart's button was tapped";
  EXPECT_EQ(profile->getUserCoins(), coins);
  EXPECT_EQ(Line("walksGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerTour, OnItsFirstMapScreenItUsesTheCloudTipsGuideLineSkillTabsAndInfoPage) {
  Enter(game::BigMapCenter::getMapUnlockLvByMapPos(2), 0);
  auto* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_TRUE(screen && screen->SkillPage && screen->cityInfoPage);
  for (int i = 0; i < 300 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(Line("cloudPresses"), 2);
  // The tips list slid out and back.
  EXPECT_EQ(Line("tipsTaps"), 2);
  EXPECT_TRUE(sawTipsOpen);
  EXPECT_FALSE(screen->tipsListOpened);
  // A tap on an icon of the mini map laid the guide line there.
  EXPECT_EQ(Line("guideLinesDrawn"), 1);
  EXPECT_TRUE(guideShown) << "no guide line segment to the tapped icon showed";
  // Each weapon tab, then the general one; the reset refused (nothing spent then).
  EXPECT_EQ(Line("skillTabsSeen"), 5);
  EXPECT_EQ(pages, (std::set<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(screen->SkillPage->lastFlyText, game::SkillPageScript::kNothingSpentText);
  // The info page held: its cars drove to their ends, its photo changed.
  EXPECT_EQ(Line("infoPagesHeld"), 1);
  EXPECT_GE(mostCars, 1u);
  EXPECT_TRUE(carsArrived);
  EXPECT_TRUE(photoWiped);
  EXPECT_EQ(Line("pageTapsSkipped"), 0);
  EXPECT_FALSE(screen->Scaler->object().activeSelf());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// The guide line's route starts at the player (or its car): both agents are
// in place once the town stands, and a route to a place is drawn.
TEST_F(TownPlayerTour, TheGuideLineLaysItsRouteFromThePlayersAgent) {
  Enter(1, 0);
  auto* guide = game::MapGuideLine::GetInstance().get();
  ASSERT_NE(guide, nullptr);
  EXPECT_NE(guide->playerAgent.get(), nullptr);
  EXPECT_NE(guide->CarAgent.get(), nullptr);
  auto* stands = game::CityObjectScript::GetInstance().get();
  ASSERT_TRUE(stands && stands->FoodCart_Stand);
  guide->SetTarget(&stands->FoodCart_Stand->object());
  Frames(2);
  int shown = 0;
  for (auto& l : guide->line_pool) shown += l.get() && l->object().activeSelf();
  EXPECT_GE(shown, 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
