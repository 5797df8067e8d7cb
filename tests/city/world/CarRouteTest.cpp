/*
 * Covers how CarController picks shops, arrives at them, deals with a won battle and rams traffic.
 * Most of the route tests skip the fight: they set the battle to an end state and the car to the
 * matching attack state, start the AI, let frames pass and read the outcome from the car, the
 * battle and GameData. The traffic tests call the hit test directly, apart from one that reaches
 * it through physics. Coins and experience are compared with values read just before, since the
 * profile is shared static state.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CityWorldFixture.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/TutorialContent.h"
#include "city/screens/TutorialManager.h"
#include "city/world/MapBuildingManager.h"
#include "city/world/MapShopInfo.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/TransportController.h"
#include "fx/VisualEffectManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UiGroup.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "shooter/run/CarController.h"

namespace game::testing {
namespace {

// The base fixture has a `car` of its own, but the one under test here is `city`, so tests with a
// battle point b.car at it before the AI starts. Both pointers are plain, and have to be assigned
// again after each engine reset.
class CarRoute : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    map = &platform::SceneObject::Create("map").Add<MapBuildingManager>();
    city = &platform::SceneObject::Create("CityCar").Add<CarController>();
  }
  // A shop whose location point is `x` metres east of the origin (the car).
  MapShopInfo& Shop(float x) {
    auto& s = platform::SceneObject::Create("shop").Add<MapShopInfo>();
    auto& point = platform::SceneObject::Create("locationPoint", &s.object().transform());
    point.transform().SetPosition({x, 0, 0});
    s.locationPoint = point;
    // Being listed here is what makes the shop a candidate for RandomNextShop.
    map->mapShops.emplace_back(s);
    return s;
  }
  MapBuildingManager* map = nullptr;
  CarController* city = nullptr;
};

// With the car at the origin, a shop's x is also its distance. Of 50, 105 and 180 the shop at 50
// must win; 105 beats 180 although it is listed second; a lone shop at 300 is still found. The
// pick involves chance, so each case is drawn ten times and has to give the same answer every
// time.
TEST_F(CarRoute, TakesTheNearestRingThatHoldsAShop) {
  struct Case {
    std::vector<float> shops;
    float expected;
  };
  const Case cases[] = {{{50, 105, 180}, 50}, {{180, 105}, 105}, {{300}, 300}};
  for (const Case& c : cases) {
    map->mapShops.clear();
    for (float x : c.shops) Shop(x);
    for (int draw = 0; draw < 10; ++draw) {
      // Without clearing both remembered shops, the last pick would be barred from the next draw
      // and a farther shop would be taken.
      city->currentShop = nullptr;
      city->preShop = nullptr;
      city->RandomNextShop();
      ASSERT_TRUE(city->currentShop.get());
      EXPECT_FLOAT_EQ(city->currentShop->locationPoint->transform().position().x, c.expected);
      EXPECT_EQ(city->nextShop, city->currentShop);
    }
  }
}

// The shops at 10 and 20 are much nearer than the one at 500, yet both are barred as previous and
// current. The pick also shifts the memory by one: the shop at 20 moves from current to previous.
TEST_F(CarRoute, NeverReturnsToTheLastTwoShops) {
  MapShopInfo& a = Shop(10);
  MapShopInfo& b = Shop(20);
  MapShopInfo& far = Shop(500);
  city->preShop = a;
  city->currentShop = b;
  city->RandomNextShop();
  EXPECT_EQ(city->currentShop.get(), &far);
  EXPECT_EQ(city->preShop.get(), &b);
}

// When the bar would leave no candidate, the previous shop is allowed again. Current and previous
// then swap, so with two shops the car goes back and forth between them.
TEST_F(CarRoute, WithOnlyTheLastTwoShopsItGoesBackToThePreviousOne) {
  MapShopInfo& a = Shop(10);
  MapShopInfo& b = Shop(20);
  city->preShop = a;
  city->currentShop = b;
  city->RandomNextShop();  // must not search for ever
  EXPECT_EQ(city->currentShop.get(), &a);
  EXPECT_EQ(city->preShop.get(), &b);
  // A map of one shop keeps driving to it.
  map->mapShops = {platform::Ref<MapShopInfo>(a)};
  // With no previous shop to fall back on, the current one has to be chosen again rather than left
  // null.
  city->preShop = nullptr;
  city->currentShop = a;
  city->RandomNextShop();
  EXPECT_EQ(city->currentShop.get(), &a);
}

// The limit is inclusive: at 4.0 the car switches to Attack, at 4.01 it is still in Move after
// three frames. The AI is stopped at the end of each pass so that the next one starts a new route.
TEST_F(CarRoute, ArrivesAtExactlyFourMetres) {
  for (float d : {4.0f, 4.01f}) {
    MapShopInfo& s = Shop(d);
    city->currentShop = s;
    city->status = AIStatus::Move;
    city->StartAI();
    Frames(3);
    EXPECT_EQ(city->status, d <= 4.0f ? AIStatus::Attack : AIStatus::Move) << d;
    city->StopAI();
  }
}

// In the other tests an ended battle with an attacking car sets off the won-shop routine. In this
// mode that must not happen, so the car is unchanged after a full second.
TEST_F(CarRoute, AShopWonInOwnCaptureDefenceLeavesTheCarAttacking) {
  BattleManager& b = Battle(0);
  b.car = platform::Ref<CityCarLink>(city);
  b.gameMode = GameModeStatus::CaptureMap_PvpSelf;
  b.status = BattleManager::Status::EndBattle;
  city->status = AIStatus::Attack;
  city->StartAI();
  Frames(60);
  EXPECT_EQ(city->status, AIStatus::Attack);
}

TEST_F(CarRoute, AWonShopStartsTheFloorsTutorialStep) {
  // `started` holds the number of the step that should begin, or is empty if none should.
  struct Case {
    int32_t floor, index, targetsLeft;
    std::vector<int32_t> started;
  };
  // Floor, step and shops left must match together. Step 2 on floor 1 begins with two shops left
  // but not with one, and steps 5 and 7 begin on floors 3 and 6 but not the other way round.
  const Case cases[] = {
      {1, 2, 2, {2}},  // two shops left on the first floor: the player's values
      {1, 2, 1, {}},
      {3, 5, 0, {5}},  // the boss floor's last shop: the boss button
      {6, 7, 0, {7}},  // the mask tutorial before the boss
      {3, 7, 0, {}},
      {6, 5, 0, {}},
  };
  for (const Case& c : cases) {
    // Gives each case a fresh world; the map, the car and the battle are then built again, and the
    // three profile values are written anew.
    platform::Engine::Reset();
    map = &platform::SceneObject::Create("map").Add<MapBuildingManager>();
    city = &platform::SceneObject::Create("CityCar").Add<CarController>();
    BattleManager& b = Battle(0);
    b.car = platform::Ref<CityCarLink>(city);
    GameData::SetCurrentFloor(c.floor);
    GameData::setLocalTutorialIndex(c.index);
    GameData::setTargetShopCount(c.targetsLeft);
    TutorialManager& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
    // No case expects step -1, so any other value after the run shows that a step was started.
    tutorial.status = static_cast<TutorialType>(-1);
    b.status = BattleManager::Status::EndBattle;
    city->status = AIStatus::Attack;
    city->StartAI();
    Frames(60);
    const std::vector<int32_t> started =
        tutorial.status == static_cast<TutorialType>(-1) ? std::vector<int32_t>{}
                                                         : std::vector<int32_t>{static_cast<int32_t>(tutorial.status)};
    EXPECT_EQ(started, c.started) << c.floor << " " << c.index << " " << c.targetsLeft;
  }
}

// The tower opened in the moment after a boss floor's last shop fell stops
// the city and cuts the won shop's routine before it starts the floor's
// tutorial; the city's return offers it, or the chain would end there.
TEST_F(CarRoute, AStopRightAfterTheLastShopStillStartsTheBossFloorsTutorial) {
  struct Case {
    int32_t floor, index;
    bool started;
  };
  // The two pairs that start a step are the boss floor pairs from the test above. 6 with 8 has the
  // wrong step and 9 with 7 the wrong floor, so coming back must not offer a tutorial in either
  // case.
  const Case cases[] = {{6, 7, true}, {3, 5, true}, {6, 8, false}, {9, 7, false}};
  for (const Case& c : cases) {
    platform::Engine::Reset();
    map = &platform::SceneObject::Create("map").Add<MapBuildingManager>();
    city = &platform::SceneObject::Create("CityCar").Add<CarController>();
    BattleManager& b = Battle(0);
    b.car = platform::Ref<CityCarLink>(city);
    GameData::SetCurrentFloor(c.floor);
    GameData::setLocalTutorialIndex(c.index);
    GameData::setTargetShopCount(0);
    TutorialManager& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
    tutorial.status = static_cast<TutorialType>(-1);
    b.status = BattleManager::Status::EndBattle;
    city->status = AIStatus::Attack;
    city->StartAI();
    // The shop is won: the car idles while its routine waits.
    for (int i = 0; i < 30 && city->status != AIStatus::Idle; ++i) Frames(1);
    // Stepping one frame at a time catches the car as soon as it idles. The stop has to fall in
    // this wait, before the routine gets to its tutorial step, or the test would prove nothing.
    ASSERT_EQ(city->status, AIStatus::Idle) << c.floor;
    ASSERT_TRUE(b.StopBattleButton());
    b.StopCity();
    // In the test above, 60 frames are enough for an undisturbed routine to start its step, so a
    // status still at -1 means that the stop cut it off.
    Frames(60);
    EXPECT_EQ(tutorial.status, static_cast<TutorialType>(-1)) << "the cut routine started nothing";
    b.ContinueBattleButton();
    Frames(2);
    EXPECT_EQ(tutorial.status != static_cast<TutorialType>(-1), c.started) << c.floor << " " << c.index;
    if (c.started) {
      EXPECT_EQ(static_cast<int32_t>(tutorial.status), c.index);
    }
  }
}

// No stop button is pressed here. The car's own routine starts step 5, and that step halts the
// battle and the car while the routine is still running.
TEST_F(CarRoute, TheBossTutorialStopsTheCarFromInsideItsRoute) {
  auto& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
  BattleManager& b = Battle(0);
  b.car = platform::Ref<CityCarLink>(city);
  GameData::SetCurrentFloor(3);
  GameData::setLocalTutorialIndex(5);
  GameData::setTargetShopCount(0);
  b.status = BattleManager::Status::EndBattle;
  city->status = AIStatus::Attack;
  city->StartAI();
  Frames(60);
  EXPECT_EQ(tutorial.status, TutorialType::OpenBossButton);
  EXPECT_EQ(b.status, BattleManager::Status::StopBattle);
  EXPECT_EQ(city->status, AIStatus::Waiting);
  Frames(120);  // the stopped route does not come back
  EXPECT_EQ(city->status, AIStatus::Waiting);
  EXPECT_EQ(b.status, BattleManager::Status::StopBattle);
}

// A won shop's experience flies to the bar and lands once, with its icons;
// the profile does not change before they arrive.
TEST_F(CarRoute, AWonShopsExperienceLandsOnceWithItsIcons) {
  // Switching effects off must change neither the amount nor the time window in which it lands.
  for (bool effects : {true, false}) {
    GameData::setLocalOnEffect(effects);
    content::BuildVisualEffectManager(platform::SceneObject::Create("fx"));
    BattleManager& b = Battle(0);
    b.car = platform::Ref<CityCarLink>(city);
    b.status = BattleManager::Status::EndBattle;
    GameData::SetCurrentFloor(1);
    GameData::setTargetShopCount(3);
    city->currentShop = Shop(10);
    city->status = AIStatus::Attack;
    // Read inside the loop, so that the check does not depend on what an earlier pass left in the
    // profile.
    const int32_t exp = GameData::exp();
    const int32_t level = GameData::level();
    // Gaining a level would upset the plain sum and the level check below, so the award has to fit
    // inside the current level.
    ASSERT_LT(exp + Formula::getKilledShopExp(), Formula::getCharacterNextLevelExp());
    city->StartAI();
    Frames(45);  // the reward starts 0.4 s after the win; icons take at least 0.8 s more
    EXPECT_EQ(GameData::exp(), exp) << effects;
    // That makes 135 frames, or 2.25 s, well past the earliest landing at 1.2 s. The 120 frames
    // that follow would reveal a second payment.
    Frames(90);
    EXPECT_EQ(GameData::exp(), exp + Formula::getKilledShopExp()) << effects;
    Frames(120);
    EXPECT_EQ(GameData::exp(), exp + Formula::getKilledShopExp()) << effects;
    EXPECT_EQ(GameData::level(), level);
    city->StopAI();
    platform::Engine::Reset();
    city = &platform::SceneObject::Create("CityCar").Add<CarController>();
    map = &platform::SceneObject::Create("map").Add<MapBuildingManager>();
  }
}

// The last shop of a floor without a boss hands over to the day card, which
// advances the floor and sends the car on.
TEST_F(CarRoute, AClearedFloorGoesThroughTheDayCard) {
  platform::SceneObject::Create("hud").Add<InterfaceManager>();
  auto& card = platform::SceneObject::Create("NextDay").Add<NextDayAnimationHandler>();
  BattleManager& b = Battle(0);
  b.car = platform::Ref<CityCarLink>(city);
  b.status = BattleManager::Status::EndBattle;
  GameData::SetCurrentFloor(1);
  GameData::setTargetShopCount(1);
  city->currentShop = Shop(10);
  city->model = platform::SceneObject::Create("model", &city->object().transform());
  city->status = AIStatus::Attack;
  city->StartAI();
  // At 1.5 s the card is up and the floor is still 1; by 3.5 s the floor is 2, its shop count is
  // filled in and the car idles again. Checking both moments shows that the card, not the win
  // itself, advances the floor.
  Frames(90);
  EXPECT_EQ(city->status, AIStatus::Waiting);
  EXPECT_FALSE(city->model->activeSelf());  // spun away; the card is showing
  EXPECT_EQ(NextDayAnimationHandler::instance.get(), &card);
  EXPECT_EQ(GameData::currentFloor(), 1);
  Frames(120);
  EXPECT_EQ(GameData::currentFloor(), 2);
  EXPECT_EQ(GameData::targetShopCount(), Formula::getNextFloorTargetCount());
  EXPECT_EQ(city->status, AIStatus::Idle);
  city->StopAI();
}

// A won police battle cracks the screen a second after the explosion: the
// overlay shows at full alpha, fades and is gone before the car drives on.
TEST_F(CarRoute, AWonPoliceBattleFlashesTheBrokenGlass) {
  auto& hud = platform::SceneObject::Create("hud").Add<InterfaceManager>();
  auto& glass = platform::SceneObject::Create("glass").Add<platform::UiGroup>();
  // Starts transparent and switched off, so that seeing it later at full alpha can be put down to
  // the car's routine.
  glass.SetAlpha(0);
  glass.object().SetActive(false);
  hud.brokenGlassCanvasGroup = glass;
  BattleManager& b = Battle(0);
  b.car = platform::Ref<CityCarLink>(city);
  b.status = BattleManager::Status::EndPoliceBattle;
  city->status = AIStatus::AttackPolice;
  city->StartAI();
  Frames(30);
  EXPECT_FALSE(glass.object().activeSelf());  // the explosion first
  // 75 frames are 1.25 s, shortly after the crack appears at about one second. An alpha of exactly
  // 1 means that the fade has not begun yet; by 195 frames, or 3.25 s, it has finished.
  Frames(45);
  EXPECT_TRUE(glass.object().activeSelf());
  EXPECT_EQ(glass.alpha(), 1.0f);
  Frames(120);
  EXPECT_FALSE(glass.object().activeSelf());
  EXPECT_EQ(glass.alpha(), 0.0f);
  city->StopAI();
}

class TrafficHit : public CarRoute {
 protected:
  // The defaults give a car that can be rammed. Another name, or no explosion object, gives one
  // that the hit test must pass over.
  TransportController& Traffic(const char* name = "Car_Other", bool withExplosion = true) {
    auto& t = platform::SceneObject::Create(name).Add<TransportController>();
    if (withExplosion) {
      auto& e = platform::SceneObject::Create("explode");
      // Starts switched off, so that an active explosion proves a hit.
      e.SetActive(false);
      t.explodePS = e;
    }
    return t;
  }
};

// The payment is the floor number plus a random 5 to 9, which gives 6 to 10 on floor 1 and 45 to
// 49 on floor 40.
TEST_F(TrafficHit, PaysTheFloorPlusFiveToNine) {
  struct Case {
    int32_t floor;
    int64_t low, high;
  };
  for (const Case& c : {Case{1, 6, 10}, Case{40, 45, 49}}) {
    GameData::AddCurrentFloor(c.floor - GameData::currentFloor());
    ASSERT_EQ(GameData::currentFloor(), c.floor);
    std::set<int64_t> seen;
    // There are just five possible amounts, so with an even draw 200 hits are all but certain to
    // include both ends. The set is sorted, so its first and last elements are the lowest and
    // highest payment.
    for (int i = 0; i < 200; ++i) {
      // Each hit needs a new car, because a rammed one is hidden and hidden cars are ignored.
      TransportController& t = Traffic();
      const int64_t before = GameData::coin();
      const int64_t shown = GameData::displayCoin;
      city->HitTraffic(t.object());
      const int64_t paid = GameData::coin() - before;
      // The coins on display must rise by the same amount as the coins in the profile.
      EXPECT_EQ(GameData::displayCoin - shown, paid);
      seen.insert(paid);
      EXPECT_FALSE(t.object().activeSelf());
      EXPECT_TRUE(t.explodePS->activeSelf());
    }
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
  }
}

// The coin text stands on the HUD canvas: at the traffic car's screen
// position, half a unit up, in the effect manager's text layer.
TEST_F(TrafficHit, TheCoinTextStandsOverTheCarsScreenPosition) {
  auto& fxObj = platform::SceneObject::Create("Effects");
  auto& fx = fxObj.Add<VisualEffectManager>();
  auto& layer = platform::SceneObject::Create("TextLayer");
  fx.textGroup = layer;
  VisualEffectManager::hudLinks.Subscribe(layer, [](VisualEffectManager::HudLinks& links) {
    // A stand-alone mapping with easy numbers: the car at (3, 1, 4) lands at (30, 40), and half a
    // unit up makes y 40.5. The offset is added after the mapping; added to world z before it, it
    // would have given 45.
    links.worldToUi = [](platform::Vec3 w) { return platform::Vec3{w.x * 10, w.z * 10, 0}; };
  });
  TransportController& t = Traffic();
  t.object().transform().SetPosition({3, 1, 4});
  city->HitTraffic(t.object());
  ASSERT_EQ(fx.texts.size(), 1u);
  const platform::Vec3 at = fx.texts[0]->object().transform().position();
  EXPECT_NEAR(at.x, 30, 1e-3);
  EXPECT_NEAR(at.y, 40.5f, 1e-3);
  EXPECT_EQ(fx.texts[0]->object().transform().parent(), &layer.transform());
}

TEST_F(TrafficHit, ABlockingScreenStillExplodesButPaysNothing) {
  // The callback suppresses the payment alone; the car is still hidden and its explosion still
  // shown.
  city->trafficPaysNothing = [] { return true; };
  TransportController& t = Traffic();
  const int64_t before = GameData::coin();
  city->HitTraffic(t.object());
  EXPECT_EQ(GameData::coin(), before);
  EXPECT_FALSE(t.object().activeSelf());
  EXPECT_TRUE(t.explodePS->activeSelf());
}

// Each object fails one condition: a name that merely begins with the right one, no explosion, no
// TransportController, or already inactive. One coin total covers all four, since a payment for
// any of them would change it.
TEST_F(TrafficHit, IgnoresOtherObjectsAndHiddenCars) {
  TransportController& named = Traffic("Car_Other_2");
  TransportController& bare = Traffic("Car_Other", false);
  auto& plain = platform::SceneObject::Create("Car_Other");
  TransportController& hidden = Traffic();
  hidden.object().SetActive(false);
  const int64_t before = GameData::coin();
  for (platform::SceneObject* o : {&named.object(), &bare.object(), &plain, &hidden.object()}) city->HitTraffic(*o);
  EXPECT_EQ(GameData::coin(), before);
  EXPECT_TRUE(named.object().activeSelf());
  EXPECT_TRUE(bare.object().activeSelf());
  EXPECT_FALSE(hidden.explodePS->activeSelf());
}

// The scene's wiring: the car's kinematic trigger body meets a traffic car's
// trigger box, and the overlap reaches the car's hit test.
TEST_F(TrafficHit, TheCarsTriggerRamsATrafficCarItOverlaps) {
  city->object().Add<platform::Body>().Set({.isKinematic = true, .useGravity = false});
  city->object().Add<platform::BoxCollider>().Set({.size = {2.2f, 1.5f, 4.5f}, .isTrigger = true});
  TransportController& t = Traffic();
  t.object().Add<platform::BoxCollider>().Set({.size = {2, 1.5f, 4}, .isTrigger = true});
  // The half widths of 1.1 and 1 overlap up to 2.1 along x, so an offset of 1 is well inside.
  t.object().transform().SetPosition(city->object().transform().position() + platform::Vec3{1, 0, 0});
  const int64_t before = GameData::coin();
  // Nothing calls HitTraffic here, so the hidden car and the extra coins can only come from the
  // physics step reporting the overlap.
  Frames(3);
  EXPECT_FALSE(t.object().activeSelf());
  EXPECT_GT(GameData::coin(), before);
}

TEST_F(TrafficHit, TheCarComesBackThreeSecondsLater) {
  auto& points = platform::SceneObject::Create("points").Add<RespawningPointManager>();
  auto& p = platform::SceneObject::Create("p");
  p.transform().SetPosition({30, 0, 7});
  // With a single point in the list the place of return is certain, and the x of 30 can be
  // checked.
  points.transportRespawningPoints = {platform::Ref<platform::SceneObject>(p)};
  TransportController& t = Traffic();
  city->HitTraffic(t.object());
  Frames(170);  // 2.83 s
  EXPECT_FALSE(t.object().activeSelf());
  // 190 frames are 3.17 s, so the two checks lie on either side of the three-second mark. The
  // explosion must be off again by then, ready for another hit.
  Frames(20);
  EXPECT_TRUE(t.object().activeSelf());
  EXPECT_FALSE(t.explodePS->activeSelf());
  EXPECT_FLOAT_EQ(t.object().transform().position().x, 30);
}

}  // namespace
}  // namespace game::testing
