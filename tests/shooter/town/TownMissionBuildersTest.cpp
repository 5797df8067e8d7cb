// The town mission builders: what each type counts and how much, its
// points, guards and allies, the player's car, and the opening tour.
#include <gtest/gtest.h>

#include "SoundContent.h"
#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/core/BuildScope.h"
#include "platform/render/Material.h"
#include "platform/render/SkySettings.h"
#include "platform/sound/SoundSource.h"
#include "platform/ui/UiRect.h"
#include "shooter/PlayerCarContent.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/RedRingScript.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/CarController.h"
#include "shooter/town/TownMissionFixture.h"

namespace game::testing {
namespace {

// Fixture for the builders: TownMissionTest plus a stage with the player's car. Build enters the
// director behind the black and suits checks of what was made; MakeType takes the whole way from a
// mission id, which the start, the tour and the ending need.
class Builders : public TownMissionTest {
 protected:
  void SetUp() override {
    TownMissionTest::SetUp();
    auto& root = platform::SceneObject::Create("Stage");
    // The car has to be in the scene before any mission is built, because the car missions set its
    // mode; the frame lets it come up first.
    content::PlacePlayerCar(root);
    Frames(1);
  }
  // Builds type `type` at full black (the black's fade-in is done).
  void Build(int32_t type) {
    // The director gets its own copy of the slot, since this path skips MakeMission. The type is
    // passed straight in and needs no mission id that maps to it.
    director->playingMission = std::make_shared<UserSetting>();
    director->playingMission->copyFrom(&Slot(1, 0));
    director->makeMissionReal(1, type);
  }
  // Null for the types that count enemies or cars and have no points, so a caller has to check it
  // before use.
  MissionPointScript* Points() const { return director->GetMissionPoint(); }
  int32_t RegistryEnemies() const { return static_cast<int32_t>(spawner->enemy_list.size()); }
  // Goes through the run's NPC list and skips references whose NPC is gone, so it can be called
  // again after a mission was cleared.
  std::vector<NPCScript*> Protected() const {
    std::vector<NPCScript*> out;
    for (auto& n : run->NPC)
      if (auto* p = n.get(); p && p->isProtectTarget) out.push_back(p);
    return out;
  }
  // Seconds from a play of the tour until its end step runs.
  float TourLength() {
    // Plays the tour again from its start and counts frames of 1/60 s until the end action fires.
    // A tour that never ends stops the count at about 60 s, which fails the caller's check instead
    // of hanging the test.
    bool done = false;
    cam->SetEndAction([&] { done = true; });
    cam->Play();
    float t = 0;
    while (!done && t < 60) {
      Frames(1);
      t += 1.0f / 60.0f;
    }
    return t;
  }
  // A mission of `type` made in play and built at full black.
  void MakeType(int32_t type) {
    // Takes the lowest id that maps to the type. The search has no upper bound, so the type must
    // be one that some id really yields; an unknown type such as 20 has to go through Build.
    int32_t id = 1;
    while (CityMissionScript::GetMissionTypeById(id) != type) ++id;
    Slot(1, 0).setIntValue(id);
    director->MakeMission(Slot(1, 0));
    // Just past the black's fade-in, at whose end the mission is built; before that there are no
    // points or enemies to look at.
    Seconds(0.61f);
  }
  // The table's upper bound is exclusive, so it is lowered by one: {3, 6} becomes 3 to 5, both
  // included.
  static std::pair<int32_t, int32_t> Range(int32_t type, int32_t floor) {
    auto r = CityMissionScript::getMinMaxByStage(type, floor);
    return {r[0], r[1] - 1};
  }
};

TEST_F(Builders, EachTypeCountsItsKindUpToItsTarget) {
  struct Case {
    int32_t type;
    K::Value counts;
    int32_t low, high;  // the target, inclusive
    bool points;
  } cases[] = {
      {0, K::ClearWayPoint, 1, 2, true}, {2, K::ClearWayPoint, 1, 2, true}, {5, K::Enemy, 10, 15, false},
      {7, K::ClearWayPoint, 1, 1, true}, {9, K::Enemy, 50, 50, false},     {10, K::Enemy, 1, 2, false},
      {11, K::ClearWayPoint, 1, 1, true}, {12, K::ClearWayPoint, 1, 1, true}, {13, K::ClearWayPoint, 1, 1, true},
      {1, K::ClearTriggerPoint, 1, 1, true}, {3, K::ClearTriggerPoint, 1, 1, true}, {6, K::Car, 1, 1, false},
  };
  // The cases share one director, so each is cleared and destroyed before the next; otherwise an
  // earlier type's points could answer for a type that should have none.
  for (const auto& c : cases) {
    Build(c.type);
    EXPECT_EQ(director->currentProgressType, c.counts) << c.type;
    EXPECT_GE(director->maxProgress, c.low) << c.type;
    EXPECT_LE(director->maxProgress, c.high) << c.type;
    EXPECT_EQ(Points() != nullptr, c.points) << c.type;
    EXPECT_NE(director->MissionObject.get(), nullptr) << c.type;
    run->ClearGameII();
    platform::Destroy(*director->MissionObject);
    // Destroy takes effect with the frame, not at the call, so one has to pass before the next
    // build.
    Frames(1);
  }
}

// Music, sky and the opening tour's length by type: one clip per type (13
// keeps the town's), night for the contact, the helicopter chase and the two
// searches, sky 1 for the rescue, and each tour's shots plus the 3 s return.
TEST_F(Builders, EachTypeSetsItsMusicSkyAndTourLength) {
  content::RegisterSounds();
  {
    platform::BuildScope scope;  // the music source is set before the facade is created
    auto& o = platform::SceneObject::Create("Sound");
    auto& music = o.Add<platform::SoundSource>();
    // The source starts silent, so a clip found on it later was set by a builder.
    music.playOnCreate = false;
    o.Add<SoundHandler>().audioBgm = music;
  }
  Frames(1);
  // Every case below reads the music through this static reference, so the test stops here if the
  // handler did not take over the source.
  ASSERT_NE(SoundHandler::backgourdMusic.get(), nullptr);
  // Four skies with their index in the name: the night types may take 0 or 1, and a type that
  // picked 2 or 3 would be caught.
  for (int32_t i = 0; i < 4; ++i) map->TheSky.push_back(std::make_shared<platform::Material>("Sky", "sky" + std::to_string(i)));
  const auto town = std::make_shared<platform::Material>("Sky", "town");
  enum Sky { Kept, Night, One };
  struct Case {
    int32_t type;
    int32_t music;  // 0: the town's keeps playing
    Sky sky;
    // The shots plus the 3 s return: 9 is 6 s of shots, 11 is 8 s and 12 is 9 s.
    float tour;  // seconds, or 0 when it depends on the points drawn
  } cases[] = {
      {0, 5000, Kept, 0},      {1, 5000, Kept, 0},      {2, 5000, Kept, 0},      {3, 5000, Kept, 0},
      {4, 10000, Kept, 9},     {5, 10000, Kept, 11},    {6, 5000, Kept, 9},      {7, 10000, Night, 12},
      {8, 10000, Night, 9},    {9, 5000, Kept, 9},      {10, 5000, Kept, 12},    {11, 10000, Night, 12},
      {12, 5000, Night, 12},   {13, 0, One, 9},
  };
  for (const auto& c : cases) {
    // Clip and sky are put back before each build. Without this a type that sets neither would
    // show the values of the type before it and seem to have set them.
    SoundHandler::backgourdMusic->SetClip(nullptr);
    platform::SkySettings::skybox = town;
    Build(c.type);
    const auto& clip = SoundHandler::backgourdMusic->clip();
    const std::string playing = clip ? clip->name : "none";
    EXPECT_EQ(playing, c.music == 0 ? "none" : std::to_string(c.music)) << c.type;
    const std::string sky = platform::SkySettings::skybox ? platform::SkySettings::skybox->name() : "none";
    switch (c.sky) {
      case Kept: EXPECT_EQ(sky, "town") << c.type; break;
      // Both night skies are accepted because the builder may take either.
      case Night: EXPECT_TRUE(sky == "sky0" || sky == "sky1") << c.type << " " << sky; break;
      case One: EXPECT_EQ(sky, "sky1") << c.type; break;
    }
    const float length = TourLength();
    if (c.tour > 0) {
      EXPECT_NEAR(length, c.tour, 0.1f) << c.type;
    }
    run->ClearGameII();
    if (auto* o = director->MissionObject.get()) platform::Destroy(*o);
    Frames(1);
  }
  // The checks above compare results alone; this one also fails if a build got there while logging
  // an error.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(Builders, ShopsOnFootGetGuardsWallsAndATimedHoldEach) {
  Build(0);
  auto* mp = Points();
  ASSERT_NE(mp, nullptr);
  // The target must equal the number of points. A higher one could never be reached, and a lower
  // one would end the mission with shops still to hold.
  ASSERT_EQ(mp->GetPointLength(), static_cast<int32_t>(director->maxProgress));
  for (auto& t : mp->triggerPoint) {
    auto* p = t.get();
    // A shop is cleared by standing in it for the director's box time, not by killing its guards;
    // those and the walls are there from the start.
    EXPECT_EQ(p->poinType, PointType::timer);
    EXPECT_GE(p->GetNpc().size(), 3u);
    EXPECT_LE(p->GetNpc().size(), 5u);
    for (auto& n : p->GetNpc()) EXPECT_TRUE(n->object().activeSelf());
    EXPECT_TRUE(p->WallSquare.get()->activeSelf());
    EXPECT_EQ(p->GetPeriod, director->triggerBoxTime);
  }
  // A mission on foot ends where the player stands, without a fade to black first.
  EXPECT_FALSE(director->NeedBlackBeforeFinish);
}

// A town whose template holds fewer walk shops than the drawn count: every
// shop becomes a point and the target is the number of shops, so holding
// each of them wins (the drawn count could never be reached).
TEST_F(Builders, ShopsOnFootWithFewerShopsThanTheDrawnCountAimAtEveryShop) {
  // Replaces the template of town 1 with one that has two shops, at x 10 and 20.
  platform::Assets::RegisterTemplate(CityMissionScript::MissionTemplatePath(1), [](platform::SceneObject& root) {
    auto& mp = root.Add<MissionPointScript>();
    auto& builder = root.Add<RandomMissionScript>();
    builder.mission = mp;
    for (int i = 0; i < 2; ++i)
      builder.ShopPos_Walk.emplace_back(content::MakeTriggerPoint(root, i, {10.0f * static_cast<float>(i + 1), 0, 0}, 16, 6));
  });
  profile->setUserCurrentFloor(60);  // a count of 3 to 5
  // Makes sure of the premise: at floor 60 the draw is at least 3 and so always above the two
  // shops. If the table changed, the test would stop here and not pass for the wrong reason.
  ASSERT_GE(CityMissionScript::getMinMaxByStage(0, 60)[0], 3);
  MakeType(0);
  auto* mp = Points();
  ASSERT_NE(mp, nullptr);
  ASSERT_EQ(mp->GetPointLength(), 2);
  EXPECT_EQ(director->maxProgress, 2);
  // The shortened target is reported once as a warning, not as an error, since the mission can
  // still be played.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
  // Long enough for the tour to end; the mission cannot be started before that.
  Seconds(30);
  ASSERT_TRUE(cut->canStartMission);
  cut->PressStartMission();
  // Runs the end of each hold directly instead of standing the time out. The second call brings
  // progress to the target of 2 and wins.
  for (auto& t : mp->triggerPoint) t->callback_Finish();
  EXPECT_FALSE(director->IsPlayingMission());
  EXPECT_EQ(director->currentProgress, 2);
}

TEST_F(Builders, BoxesOnFootGetTwoToFourGuardsAndNoWalls) {
  Build(2);
  auto* mp = Points();
  ASSERT_NE(mp, nullptr);
  // Unlike the shops, which have 3 to 5 guards inside active walls, a box has fewer guards and its
  // wall stays hidden.
  for (auto& t : mp->triggerPoint) {
    EXPECT_GE(t->GetNpc().size(), 2u);
    EXPECT_LE(t->GetNpc().size(), 4u);
    EXPECT_FALSE(t->WallSquare.get()->activeSelf());
  }
}

TEST_F(Builders, AOnePointMissionGetsAFiveSecondShotAndMoreGetThreeEach) {
  // The random draws differ by seed; both lengths must show.
  bool sawOne = false, sawMore = false;
  for (int seed = 1; seed < 12 && !(sawOne && sawMore); ++seed) {
    // Seeded before the build because the number of points is drawn there; the same seed gives the
    // same mission again.
    platform::Random::Seed(seed);
    Build(2);
    const int32_t n = Points()->GetPointLength();
    // One point gives 5 + 3 = 8 s, two give 3 * 2 + 3 = 9 s. The last 3 s are the camera's way
    // back.
    const float expected = (n == 1 ? 5.0f : 3.0f * static_cast<float>(n)) + 3.0f;
    EXPECT_NEAR(TourLength(), expected, 0.1f) << n;
    (n == 1 ? sawOne : sawMore) = true;
    run->ClearGameII();
    platform::Destroy(*director->MissionObject);
    Frames(1);
  }
  // Without these two checks the test could pass with one of the lengths never drawn.
  EXPECT_TRUE(sawOne);
  EXPECT_TRUE(sawMore);
}

TEST_F(Builders, OnlyTheDrawnShopOrCarCounts) {
  for (int32_t type : {11, 12})
    for (int seed = 1; seed <= 4; ++seed) {
      // Four seeds for each type, so that the drawn point can fall on different places in the
      // list.
      platform::Random::Seed(seed);
      MakeType(type);
      auto* mp = Points();
      ASSERT_NE(mp, nullptr);
      // All the candidates are built as points although the target is 1; which of them counts is
      // settled by the draw and cannot be seen from the number.
      EXPECT_EQ(mp->GetPointLength(), type == 11 ? 6 : 4);
      // Each hold runs its callback once; only one of them counts.
      int32_t counting = 0;
      for (auto& t : mp->triggerPoint) {
        // Once the drawn point has won the mission, the points after it are not tried.
        if (!director->IsPlayingMission()) break;
        const float before = director->currentProgress;
        t->callback_Finish();
        // The one that counts also ends the mission, so either sign is accepted: higher progress,
        // or a mission no longer playing.
        if (director->currentProgress > before || !director->IsPlayingMission()) ++counting;
      }
      EXPECT_EQ(counting, 1) << type;
      EXPECT_FALSE(director->IsPlayingMission()) << type;
      // Lets the ending run out before the next mission is made on the same director.
      Seconds(10);
    }
}

TEST_F(Builders, TheContactAndTheRescueHaveProtectedAllies) {
  Build(7);
  auto allies = Protected();
  ASSERT_EQ(allies.size(), 1u);
  EXPECT_EQ(allies[0]->health_Max, 500);
  // The contact is protected by the player yet left alone as a target, so the fight does not turn
  // on him by itself.
  EXPECT_TRUE(allies[0]->cannotBeTargeted);
  // The bounds are those of floor 0, read from the same table the game uses, so a change of the
  // table does not break the test.
  auto [low, high] = Range(7, 0);
  EXPECT_GE(RegistryEnemies(), low);
  EXPECT_LE(RegistryEnemies(), high);
  run->ClearGameII();
  platform::Destroy(*director->MissionObject);
  Frames(1);

  Build(13);
  allies = Protected();
  ASSERT_EQ(allies.size(), 1u);
  auto* rescue = Points()->triggerPoint[0].get();
  // Dummy place 0 belongs to the ally, places 1 to 5 to his attackers.
  EXPECT_EQ(allies[0]->transform().position(), rescue->GetDummyItem(0)->transform().position());
  EXPECT_TRUE(hud->Boss_UI.get()->activeSelf());
  // Five attackers at the dummy places, then the range's street enemies.
  ASSERT_GE(RegistryEnemies(), 6);
  // Place i matches registry entry i - 1, so the attackers have to be registered before the street
  // enemies.
  for (int32_t i = 1; i <= 5; ++i)
    EXPECT_EQ(spawner->enemy_list[static_cast<size_t>(i - 1)]->transform().position(),
              rescue->GetDummyItem(i)->transform().position());
}

TEST_F(Builders, TheFightsMakeTheirEnemies) {
  Build(5);
  // A street fight puts its whole target into the street at once, with none to follow.
  EXPECT_EQ(RegistryEnemies(), static_cast<int32_t>(director->maxProgress));
  run->ClearGameII();
  platform::Destroy(*director->MissionObject);
  Frames(1);
  Build(10);
  // Forty enemies stand here although the target is 1 or 2: most of them do not count.
  EXPECT_EQ(RegistryEnemies(), 40);
  run->ClearGameII();
  platform::Destroy(*director->MissionObject);
  Frames(1);
  Build(9);
  // This type spawns during play: one enemy per second with a limit of 40, below its target of 50.
  EXPECT_TRUE(spawner->isAutoSpwan);
  EXPECT_EQ(spawner->spwanInterval, 1);
  EXPECT_EQ(spawner->spwanLimit, 40);
  ASSERT_NE(spawner->stageNpc.get(), nullptr);
  // The stage's NPC is a pattern for the spawner and must stay inactive, or it would stand in the
  // street as one more enemy.
  EXPECT_FALSE(spawner->stageNpc->activeSelf());
}

TEST_F(Builders, TheTargetLineShowsAtOnceOnlyForStreetFightsAndChases) {
  for (int32_t type : {5, 4, 8}) {
    // Emptied first, so that a line left by the type before cannot pass for this one's.
    hud->SetProgress("");
    MakeType(type);
    const std::string unit = type == 5 ? " enemies left" : " cars left";
    EXPECT_EQ(Progress(), std::to_string(static_cast<int32_t>(director->maxProgress)) + unit) << type;
    // Ends the mission as a defeat; the wait after it covers the ending, so the next type starts
    // from a free director.
    director->DieInMission();
    Seconds(9);
  }
  hud->SetProgress("");
  MakeType(6);
  // A type 6 mission counts cars too, but shows no line before its start.
  EXPECT_EQ(Progress(), "");
  director->DieInMission();
  Seconds(9);
  for (int32_t type : {9, 10}) {
    Build(type);
    EXPECT_EQ(Progress(), "") << type;
  }
}

TEST_F(Builders, CarMissionsSeatThePlayerAndSomeFadeToBlackFirst) {
  // `black` is whether the win waits for a fade to black, `mode` who moves the car. Types 6 and 0
  // leave it to the player.
  struct Case {
    int32_t type;
    bool black;
    VehicleMode mode;
  } cases[] = {{1, true, VehicleMode::Driving}, {3, true, VehicleMode::Driving},
               {4, true, VehicleMode::AutoMapRun_Smooth}, {8, false, VehicleMode::AutoMapRun_Smooth},
               {6, false, VehicleMode::PlayerDriving}, {0, false, VehicleMode::PlayerDriving}};
  auto* car = CarController::GetInstance().get();
  ASSERT_NE(car, nullptr);
  for (const auto& c : cases) {
    Build(c.type);
    EXPECT_EQ(director->NeedBlackBeforeFinish, c.black) << c.type;
    // The cases share one car, so the order tests the reset as well: type 6 follows the automatic
    // run of type 8 and must not keep its mode.
    EXPECT_EQ(car->carMode, c.mode) << c.type;
    run->ClearGameII();
    if (auto* o = director->MissionObject.get()) platform::Destroy(*o);
    Frames(1);
  }
}

TEST_F(Builders, ChasesRespawnTheirVehicleFromOnePoint) {
  for (int32_t type : {4, 8}) {
    Build(type);
    // One trigger for the whole chase: the vehicles come one after another from it, not from a row
    // of points.
    ASSERT_EQ(run->trigger.size(), 1u) << type;
    auto* point = run->trigger[0].get();
    EXPECT_EQ(point->poinType, PointType::spwanPoint_Car);
    ASSERT_NE(point->SpwanVehicle.get(), nullptr);
    run->ClearGameII();
    platform::Destroy(*director->MissionObject);
    Frames(1);
  }
}

// A chase's point keeps one enemy vehicle alive at a time: its death counts
// one car and kills both riders, whose deaths the car count ignores, and
// the next vehicle arrives within 3 s.
TEST_F(Builders, AChasedVehicleDiesWithItsRidersAndTheNextArrivesWithinThreeSeconds) {
  for (int32_t type : {4, 8}) {
    // With a target of 1 the first death would win the mission, and no second vehicle would come.
    profile->setUserCurrentFloor(20);  // a target of at least two
    MakeType(type);
    Seconds(30);
    ASSERT_TRUE(cut->canStartMission) << type;
    cut->PressStartMission();
    ASSERT_EQ(run->trigger.size(), 1u) << type;
    TriggerPointScript* point = run->trigger[0].get();
    // Filters on each call, because the point's list may still hold vehicles that have died.
    auto alive = [point] {
      std::vector<VehicleScript*> out;
      for (const auto& v : point->GetVehicle())
        if (auto* p = v.get(); p && p->isAlive) out.push_back(p);
      return out;
    };
    Seconds(3.1f);
    ASSERT_EQ(alive().size(), 1u) << type;
    VehicleScript* first = alive()[0];
    // The riders are noted before the vehicle dies, as the checks afterwards need these very NPCs.
    std::vector<NPCScript*> riders;
    if (auto* d = first->Driver.get()) riders.push_back(d);
    for (const auto& g : first->Guest)
      if (auto* n = g.get()) riders.push_back(n);
    ASSERT_EQ(riders.size(), 2u) << type;
    for (NPCScript* r : riders) EXPECT_TRUE(r->GetIsAlive()) << type;
    ASSERT_GE(director->maxProgress, 2) << type;
    first->Die();
    // Three deaths, the vehicle and its two riders, but progress 1: the riders must not be counted
    // as cars.
    EXPECT_EQ(director->currentProgress, 1) << type;
    for (NPCScript* r : riders) EXPECT_FALSE(r->GetIsAlive()) << type;
    EXPECT_TRUE(director->IsPlayingMission()) << type;
    EXPECT_TRUE(alive().empty()) << type;
    // A little over the 3 s in which the next vehicle has to arrive.
    Seconds(3.1f);
    ASSERT_EQ(alive().size(), 1u) << type;
    // The live one must be another vehicle, not the first one revived.
    EXPECT_NE(alive()[0], first) << type;
    EXPECT_EQ(director->currentProgress, 1) << type;
    director->DieInMission();
    Seconds(9);
  }
}

// The riders of a chase's vehicle are sent after the body the player moves;
// they know it for the player and fire at it once it is in their reach.
TEST_F(Builders, AChasedVehiclesRidersFireAtThePlayer) {
  // Firing needs more than the mission fixture gives: a bullet manager, and the warning ring that
  // the HUD copies from its template.
  platform::SceneObject::Create("Bullets").Add<Bullet_Manager>();
  auto& ring = platform::SceneObject::Create("RingTemplate");
  ring.Add<platform::UiRect>();
  ring.Add<RedRingScript>();
  ring.SetActive(false);
  hud->Caution_pf = ring;
  for (int32_t type : {4, 8}) {
    MakeType(type);
    Seconds(30);
    ASSERT_TRUE(cut->canStartMission) << type;
    cut->PressStartMission();
    ASSERT_EQ(run->trigger.size(), 1u) << type;
    TriggerPointScript* point = run->trigger[0].get();
    Seconds(3.1f);
    VehicleScript* car = nullptr;
    for (const auto& v : point->GetVehicle())
      if (auto* c = v.get(); c && c->isAlive) car = c;
    ASSERT_NE(car, nullptr) << type;
    NPCScript* driver = car->Driver.get();
    ASSERT_NE(driver, nullptr) << type;
    // The chase target is the moving body and not the player object; the riders have to take that
    // same body for an enemy later on.
    ASSERT_EQ(driver->TargetChase.get(), player->MoveBody.get()) << type;
    // Brought beside the player, each rider's cooldown restarts with every shot.
    const platform::Vec3 at = player->MoveBody->transform().position() + platform::Vec3{0, 0, 6};
    car->transform().SetPosition(at);
    // The agent keeps a position of its own, so it is moved along; otherwise it would go on from
    // the old place and take the car back there.
    if (auto* a = car->agent.get()) a->Warp(at);
    std::vector<NPCScript*> riders{driver};
    for (const auto& g : car->Guest)
      if (auto* n = g.get()) riders.push_back(n);
    ASSERT_EQ(riders.size(), 2u) << type;
    std::vector<int> shots(riders.size(), 0);
    std::vector<float> cooldown(riders.size(), 0);
    for (size_t i = 0; i < riders.size(); ++i) cooldown[i] = riders[i]->attack_CD;
    // Eight seconds at 60 frames each, time enough for every rider to fire more than once.
    for (int frame = 0; frame < 8 * 60; ++frame) {
      Frames(1);
      for (size_t i = 0; i < riders.size(); ++i) {
        // A cooldown runs down from frame to frame, so a rise of more than 0.5 within one frame
        // means that it was restarted by a shot.
        if (riders[i]->attack_CD > cooldown[i] + 0.5f) ++shots[i];
        cooldown[i] = riders[i]->attack_CD;
      }
    }
    EXPECT_EQ(driver->TargetEnemy.get(), player->MoveBody.get()) << type;
    for (size_t i = 0; i < riders.size(); ++i) EXPECT_GE(shots[i], 2) << type << " rider " << i;
    director->DieInMission();
    Seconds(9);
  }
}

TEST_F(Builders, BoxesByCarShowEveryGuardDuringTheTourOnly) {
  MakeType(3);
  auto* mp = Points();
  ASSERT_NE(mp, nullptr);
  // Counts the guards on show at the points from `from` up to but not including `to`, stopping at
  // the last point.
  auto visible = [mp](size_t from, size_t to) {
    int32_t n = 0;
    for (size_t i = from; i < to && i < mp->triggerPoint.size(); ++i)
      for (auto& g : mp->triggerPoint[i]->GetNpc()) n += g->object().activeSelf();
    return n;
  };
  const size_t all = mp->triggerPoint.size();
  int32_t guards = 0;
  for (auto& t : mp->triggerPoint) guards += static_cast<int32_t>(t->GetNpc().size());
  ASSERT_GT(guards, 0);
  EXPECT_EQ(visible(0, all), guards);
  Seconds(30);
  ASSERT_TRUE(cut->canStartMission);
  // After the tour the guards are hidden again, so nobody is on show while the player has yet to
  // start.
  EXPECT_EQ(visible(0, all), 0);
  cut->PressStartMission();
  // Starting brings out the first point's guards alone; the checks for the rest read 0, as later
  // stops keep theirs hidden.
  EXPECT_EQ(visible(0, 1), static_cast<int32_t>(mp->triggerPoint[0]->GetNpc().size()));
  EXPECT_EQ(visible(1, all), 0);
}

// A mission built while the last one still stands (its end never came)
// takes the old one's points and guards away: a guard of the old chain shot
// later would otherwise drive the new ride's car to the old chain's stop.
TEST_F(Builders, ABuildOverAStandingMissionRemovesTheOldOne) {
  Build(1);
  // Held as references, not plain pointers: they turn null when their object is destroyed, and
  // that is what is checked below.
  platform::Ref<platform::SceneObject> old = director->MissionObject;
  ASSERT_NE(old.get(), nullptr);
  ASSERT_NE(Points(), nullptr);
  platform::Ref<TriggerPointScript> oldPoint = Points()->triggerPoint.at(0);
  // Built straight over the old mission with no clearing in between, so the builder itself has to
  // remove it.
  Build(3);
  Frames(1);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_EQ(oldPoint.get(), nullptr);
  ASSERT_NE(director->MissionObject.get(), nullptr);
  ASSERT_NE(Points(), nullptr);
  // The new mission must have points of its own; taking the old ones away may not empty the new
  // one.
  EXPECT_GE(Points()->GetPointLength(), 1);
  platform::Destroy(*director->MissionObject);
}

TEST_F(Builders, AnUnknownTypeBuildsNothingButTheFrame) {
  // Target and counted kind get known values first, so the checks below can tell "left alone" from
  // "reset".
  director->maxProgress = 4;
  director->currentProgressType = K::Car;
  Build(20);
  EXPECT_EQ(Points(), nullptr);
  // The mission's object is made before the type is looked at, so it exists even here and can be
  // cleared like any other.
  EXPECT_NE(director->MissionObject.get(), nullptr);
  EXPECT_EQ(director->maxProgress, 4);
  EXPECT_EQ(director->currentProgressType, K::Car);
  EXPECT_EQ(RegistryEnemies(), 0);
  EXPECT_GE(platform::Log::Count(platform::LogLevel::Error), 1);
}

TEST_F(Builders, ClearingTheLastRoutePointFinishesBehindTheBlackWithTheRisenFloorsCoins) {
  profile->setUserCurrentFloor(9);
  MakeType(1);
  Seconds(40);
  ASSERT_TRUE(cut->canStartMission);
  cut->PressStartMission();
  auto* mp = Points();
  ASSERT_NE(mp, nullptr);
  auto* last = mp->triggerPoint.back().get();
  ASSERT_TRUE(last->isLastPoint);
  const int64_t coins = profile->getUserCoins();
  // Killing the guards of the last stop is enough; the earlier stops need not be cleared first.
  for (auto& g : last->GetNpc()) g->Die();
  EXPECT_FALSE(director->IsPlayingMission());
  // The coins are paid at the moment of the win, ahead of the black, and go by the floor reached
  // with it, not by floor 9.
  EXPECT_EQ(profile->getUserCoins(), coins + 120);
  // The result opens only once the black has come and gone halfway.
  EXPECT_FALSE(cut->MissionEnder_UI.get()->object().activeSelf());
  Seconds(0.61f);
  // At full black the mission's object is taken away, unseen by the player; the result is still
  // closed.
  EXPECT_EQ(director->MissionObject.get(), nullptr);
  EXPECT_FALSE(cut->MissionEnder_UI.get()->object().activeSelf());
  Seconds(0.6f);
  EXPECT_TRUE(cut->MissionEnder_UI.get()->object().activeSelf());
  // The text must name the same 120 that was paid, though it is shown more than a second later.
  EXPECT_EQ(cut->MissionEnder_MissionReward.get()->text(), "Coins:120");
}

}  // namespace
}  // namespace game::testing
