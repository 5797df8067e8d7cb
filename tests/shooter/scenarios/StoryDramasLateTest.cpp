// The late story stages, dramas 25 to 54, built through the frame's stage
// dispatch in the game's stage scene: goal kind and target per drama, a clean
// build, and the step orders and draws that decide what a player meets.
#include <algorithm>
#include <set>
#include <string>

#include "StoryFixture.h"
#include "shooter/scenarios/StoryMissionPointsLate.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/HeliController.h"
#include "shooter/scenarios/StoryDramasLate.h"

namespace game::testing {
namespace {

using K = UserKey::StageProgressType;

// The story scene with the late stages' boss stand-ins and captions.
class StoryLateTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    for (const char* name : {"BossCon_D", "BossCon_G", "BossCon_J"})
      platform::Assets::RegisterTemplate(std::string("Prefabs/Velk/Boss/") + name, [](platform::SceneObject& r) {
        r.Add<platform::NavAgent>();
        r.Add<BossController>();
      });
    for (int32_t id : {12000000, 12000001, 12000006, 12000007}) GameLanguageManager::languageMap[id] = "Stand here";
    content::RegisterStoryMissionPointsLate();
    center = spawner;
  }
  int32_t Build(int32_t drama) { return frame->StageIdentifier(WorldStage(drama)); }

  EnemyCenter* center = nullptr;
};

struct Goal {
  int32_t drama;
  K::Value kind;
  int32_t target;
};

const Goal kGoals[] = {
    {25, K::ClearWayPoint, 1},     {26, K::Timer, 70},        {27, K::Car, 4},           {28, K::Car, 4},
    {29, K::ClearTriggerPoint, 1}, {30, K::ClearWayPoint, 1}, {31, K::ClearWayPoint, 4}, {32, K::Car, 1},
    {33, K::Timer, 70},            {34, K::Car, 4},           {35, K::Car, 4},           {36, K::Boss, 1},
    {37, K::ClearTriggerPoint, 1}, {38, K::Enemy, 40},        {39, K::Boss, 1},          {40, K::Enemy, 40},
    {41, K::Timer, 70},            {42, K::Car, 4},           {43, K::ClearWayPoint, 1}, {44, K::ClearWayPoint, 1},
    {45, K::ClearWayPoint, 1},     {46, K::ClearTriggerPoint, 1}, {47, K::ClearWayPoint, 3}, {48, K::Boss, 1},
    {49, K::Enemy, 30},            {50, K::Enemy, 36},        {51, K::Timer, 80},        {52, K::ClearWayPoint, 1},
    {53, K::Car, 6},               {54, K::Boss, 1},
};

void PrintTo(const Goal& g, std::ostream* os) { *os << "drama " << g.drama; }

class LateGoal : public StoryLateTest, public ::testing::WithParamInterface<Goal> {};

// Every late stage, set up by the stage run as the world map does, stores
// its goal and target, builds cleanly, and plays its first seconds cleanly.
TEST_P(LateGoal, BuildsItsGoalAndTargetAndPlaysWithoutErrors) {
  const Goal g = GetParam();
  run->Setup(WorldStage(g.drama), 0, false);
  EXPECT_EQ(run->CurrentTarget, static_cast<float>(g.target));
  EXPECT_EQ(frame->GetProgressType(), g.kind);
  EXPECT_EQ(StageDramaScript::GetStage(), g.drama);
  EXPECT_EQ(frame->GetRepeatType(), -1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  run->StartGame();
  Frames(120);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Dramas25To54, LateGoal, ::testing::ValuesIn(kGoals),
                         [](const ::testing::TestParamInfo<Goal>& i) { return "Drama" + std::to_string(i.param.drama); });

TEST_F(StoryLateTest, AnIdOutsideTheLateRangeGivesNothing) {
  StoryStageBuilder b(*frame);
  EXPECT_EQ(StoryDramasLate::Build(*frame, b, 24), 0);
  EXPECT_EQ(StoryDramasLate::Build(*frame, b, 55), 0);
  EXPECT_EQ(Errors().size(), 2u);
}

// A probe on the civilian template: every copy notes the goal kind the frame
// holds at that moment. Civilians are the last actors of the chase stages.
struct GoalProbe : platform::Component {
  inline static std::vector<K::Value> seen;
  void OnCreate() override {
    if (auto* f = StageDramaScript::GetInstance().get()) seen.push_back(f->currentProgressType);
  }
};

TEST_F(StoryLateTest, TheChaseStagesStoreTheirGoalOnlyAfterEveryActor) {
  frame->Villager_pf->Add<GoalProbe>();
  struct Case {
    int32_t drama;
    K::Value during;
  } cases[] = {{27, K::Timer}, {34, K::Timer}, {35, K::Timer}, {42, K::Timer}, {53, K::Timer}, {40, K::Enemy}};
  for (const auto& c : cases) {
    frame->currentProgressType = K::Timer;  // the stage before
    GoalProbe::seen.clear();
    Build(c.drama);
    ASSERT_FALSE(GoalProbe::seen.empty()) << c.drama;
    EXPECT_EQ(GoalProbe::seen.back(), c.during) << c.drama;
    EXPECT_EQ(frame->GetProgressType(), c.drama == 40 ? K::Enemy : K::Car) << c.drama;
    run->ClearGame();
  }
}

// Each chase car arrives from a spawn trigger with its two crew; 35's is a
// helicopter and 53 seats the player in the tank cart.
TEST_F(StoryLateTest, ChaseCarsComeFromOneSpawnTriggerWithTheirCrew) {
  for (int32_t drama : {34, 42, 35, 53}) {
    Build(drama);
    auto triggers = run->GetTriggerList();
    ASSERT_EQ(triggers.size(), 1u) << drama;
    auto* t = triggers[0]->Get<TriggerPointScript>();
    EXPECT_EQ(t->poinType, PointType::spwanPoint_Car);
    EXPECT_TRUE(t->SpwanAtStart);
    EXPECT_TRUE(t->isSetCarArrowTarget);
    EXPECT_EQ(t->spwanLimit, 1);
    EXPECT_EQ(t->spwanTime, 3.0f);
    VehicleScript* v = t->SpwanVehicle.get();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isEnemy);
    ASSERT_NE(v->Driver.get(), nullptr);
    EXPECT_EQ(v->Guest.size(), 1u);
    EXPECT_EQ(v->Driver->order->OrderType, NpcAiType::Chasing);
    EXPECT_EQ(v->Driver->health_Max, 99999.0f);
    EXPECT_EQ(drama == 35, v->OtherModel.get() != nullptr) << drama;
    EXPECT_EQ(drama != 35, v->model.get() != nullptr) << drama;
    EXPECT_EQ(drama == 53, player->IsTankCart) << drama;
    EXPECT_TRUE(CarController::GetInstance()->object().activeSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    run->ClearGame();
  }
}

// Callbacks of the stands: only the drawn point of 25 and 44 counts.
TEST_F(StoryLateTest, OnlyTheDrawnStandWinsTheSearchStages) {
  for (int32_t drama : {25, 44}) {
    for (int32_t seed : {1, 2, 3}) {
      platform::Random::Seed(seed);
      Build(drama);
      run->CurrentProgress = 0;
      auto* mp = frame->GetMissionPoint();
      ASSERT_NE(mp, nullptr);
      ASSERT_GE(mp->GetPointLength(), 3);
      int32_t counting = 0;
      for (auto& p : mp->triggerPoint) {
        EXPECT_EQ(p->poinType, PointType::timer);
        float before = run->CurrentProgress;
        p->callback_Finish();
        if (run->CurrentProgress > before) ++counting;
      }
      EXPECT_EQ(counting, 1) << drama << " seed " << seed;
      run->ClearGame();
    }
  }
}

// The highway chase keeps the player as the last stage left it, unless the
// player was never set up (no weapons loaded); the road boss stage sets it up.
TEST_F(StoryLateTest, OnlyTheRoadBossStageSetsThePlayerUpAgain) {
  ASSERT_EQ(player->GetWeapon1(), nullptr);
  Build(28);
  EXPECT_NE(player->GetWeapon1(), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  run->ClearGame();
  player->IsTankCart = true;
  Build(28);
  EXPECT_TRUE(player->IsTankCart);
  run->ClearGame();
  Build(36);
  EXPECT_FALSE(player->IsTankCart);
}

// 26: three bodyguards of the stage run protect the player while the crowd
// comes; 32: the registry's car to catch, its crew holding on board; 37: the
// player's car starts on point 0's dummy, turned to its stop, every point's
// squad hidden until the point opens.
TEST_F(StoryLateTest, BodyguardsTheCarToCatchAndTheCarStart) {
  Build(26);
  ASSERT_EQ(run->NPC.size(), 3u);
  for (auto& n : run->NPC) {
    EXPECT_FALSE(n->isEnemy);
    EXPECT_EQ(n->health_Max, 9999.0f);
    EXPECT_TRUE(n->dontDisplayHp);
    ASSERT_NE(n->order.get(), nullptr);
    EXPECT_EQ(n->order->OrderType, NpcAiType::Protect);
    EXPECT_EQ(n->order->Target.get(), &player->object());
  }
  EXPECT_NE(center->stageNpc.get(), nullptr);
  run->ClearGame();

  Build(32);
  ASSERT_EQ(center->vehicle_list.size(), 1u);
  VehicleScript* v = center->vehicle_list[0].get();
  EXPECT_TRUE(v->isEnemy);
  EXPECT_EQ(v->mode, VehicleMode::AutoMapRun_Smooth);
  EXPECT_EQ(player->ArrowTarget.get(), &v->object());
  ASSERT_NE(v->Driver.get(), nullptr);
  EXPECT_EQ(v->Driver->order->OrderType, NpcAiType::Tower);
  EXPECT_TRUE(v->Driver->canRideAndShoot);
  ASSERT_EQ(v->Guest.size(), 1u);
  EXPECT_EQ(v->Guest[0]->health_Max, 99999.0f);
  EXPECT_TRUE(player->IsDrivingCar);
  run->ClearGame();

  Build(37);
  auto* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  auto* car = CarController::GetInstance().get();
  auto* p0 = mp->triggerPoint[0].get();
  EXPECT_TRUE(SameSpot(car->transform().position(), p0->DummyItem[0]->transform().position()));
  platform::Vec3 stop = p0->CarStopPoint->transform().position();
  EXPECT_EQ(car->StartAndGoPos, stop);
  EXPECT_GT(platform::Vec3::Dot(car->transform().forward(), (stop - car->transform().position()).normalized()), 0.99f);
  for (auto& t : mp->triggerPoint) {
    ASSERT_EQ(t->GetNpc().size(), 5u);
    for (auto& n : t->GetNpc()) EXPECT_FALSE(n->object().activeSelf());
  }
  EXPECT_EQ(player->ArrowTarget.get(), &mp->ArrowTarget[0]->object());
}

// 30 and 43: the escort stands on point 0, protected and untargetable, and
// the player on point 1 faces it; the guards are the registry's.
TEST_F(StoryLateTest, TheEscortWaitsOnPointZeroFacedByThePlayer) {
  for (int32_t drama : {30, 43}) {
    Build(drama);
    auto* mp = frame->GetMissionPoint();
    ASSERT_NE(mp, nullptr);
    ASSERT_EQ(run->NPC.size(), 1u);
    NPCScript* escort = run->NPC[0].get();
    EXPECT_TRUE(escort->isProtectTarget);
    EXPECT_TRUE(escort->cannotBeTargeted);
    EXPECT_FALSE(escort->isEnemy);
    platform::Vec3 p0 = mp->triggerPoint[0]->transform().position();
    EXPECT_TRUE(SameSpot(escort->transform().position(), p0));
    platform::Vec3 body = player->MoveBody->transform().position();
    EXPECT_TRUE(SameSpot(body, mp->triggerPoint[1]->transform().position()));
    platform::Vec3 toEscort = (p0 - body).normalized();
    EXPECT_GT(platform::Vec3::Dot(player->MoveBody->transform().forward(), toEscort), 0.99f);
    EXPECT_EQ(center->enemy_list.size(), 40u);
    EXPECT_EQ(mp->triggerPoint[0]->poinType, PointType::timer);
    run->ClearGame();
  }
}

// 31's four pick-up points hold three to five soldiers each.
TEST_F(StoryLateTest, PickUpPointsHoldThreeToFiveSoldiers) {
  std::set<size_t> sizes;
  for (int32_t seed : {1, 2, 3, 4, 5}) {
    platform::Random::Seed(seed);
    EXPECT_EQ(Build(31), 4);
    auto* mp = frame->GetMissionPoint();
    ASSERT_NE(mp, nullptr);
    ASSERT_EQ(mp->GetPointLength(), 4);
    for (auto& p : mp->triggerPoint) {
      size_t n = p->GetNpc().size();
      EXPECT_GE(n, 3u);
      EXPECT_LE(n, 5u);
      sizes.insert(n);
      EXPECT_EQ(p->poinType, PointType::timer);
    }
    run->ClearGame();
  }
  EXPECT_GT(sizes.size(), 1u);
}

// 39: the spawn triggers, the allies' own choice of target, and the boss on
// point 6 as the arrow's target.
TEST_F(StoryLateTest, TheFirstBossFightSpawnsBothSidesAndPointsAtTheBoss) {
  Build(39);
  auto* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  struct Spawn {
    int32_t point, limit, perWave;
    bool enemy, shootsBoss;
  } spawns[] = {{1, 30, 2, true, false}, {2, 30, 2, true, false}, {0, 45, 3, false, false}, {8, 45, 1, false, true}};
  for (const auto& s : spawns) {
    auto* t = mp->triggerPoint[static_cast<size_t>(s.point)].get();
    EXPECT_EQ(t->poinType, PointType::spwanPoint_Man) << s.point;
    EXPECT_EQ(t->spwanLimit, s.limit) << s.point;
    EXPECT_EQ(t->numberOfSpwan, s.perWave) << s.point;
    EXPECT_EQ(t->spwanTime, 6.0f) << s.point;
    ASSERT_NE(t->SpwanNPC.get(), nullptr);
    EXPECT_EQ(t->SpwanNPC->isEnemy, s.enemy) << s.point;
    EXPECT_EQ(t->SpwanNPC->willShootBoss, s.shootsBoss) << s.point;
    EXPECT_EQ(t->SpwanNPC->CoinValue, 0.0f);
    EXPECT_EQ(t->SpwanNPC->NumberOfCoin, 0);
  }
  // Point 8's allies come out at point 0.
  EXPECT_TRUE(SameSpot(mp->triggerPoint[8]->theSpwanPoint, mp->triggerPoint[0]->transform().position()));
  EXPECT_EQ(mp->triggerPoint[3]->GetNpc().size(), 6u);
  EXPECT_EQ(mp->triggerPoint[4]->GetNpc().size(), 3u);
  EXPECT_EQ(mp->triggerPoint[5]->GetNpc().size(), 3u);
  ASSERT_EQ(center->boss_list.size(), 1u);
  BossController* boss = center->boss_list[0].get();
  EXPECT_TRUE(SameSpot(boss->transform().position(), mp->triggerPoint[6]->transform().position()));
  EXPECT_EQ(player->ArrowTarget.get(), &boss->object());
  // Each ally of point 3 draws for itself: over many stages about 70 in 100 shoot the boss.
  int32_t shooters = 0, allies = 0;
  for (int32_t seed = 1; seed <= 12; ++seed) {
    run->ClearGame();
    platform::Random::Seed(seed);
    Build(39);
    for (auto& n : frame->GetMissionPoint()->triggerPoint[3]->GetNpc()) {
      ++allies;
      shooters += n->willShootBoss ? 1 : 0;
    }
  }
  EXPECT_EQ(allies, 72);
  EXPECT_GT(shooters, 36);
  EXPECT_LT(shooters, 66);
}

// 48: the boss is made before the player, who then faces it on point 0.
TEST_F(StoryLateTest, TheFortressWaitsOnPointZeroAndThePlayerFacesIt) {
  Build(48);
  auto* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  ASSERT_EQ(center->boss_list.size(), 1u);
  BossController* boss = center->boss_list[0].get();
  platform::Vec3 p0 = mp->triggerPoint[0]->transform().position();
  EXPECT_TRUE(SameSpot(boss->transform().position(), p0));
  platform::Vec3 body = player->MoveBody->transform().position();
  EXPECT_TRUE(SameSpot(body, mp->triggerPoint[0]->DummyItem[0]->transform().position()));
  EXPECT_GT(platform::Vec3::Dot(player->MoveBody->transform().forward(), (p0 - body).normalized()), 0.99f);
  EXPECT_EQ(player->ArrowTarget.get(), &boss->object());
}

// 54: the boss on point 8 facing point 7; the chasers of points 9 and 10 go
// after it, the others march on their points; groups on points 0 to 5 only.
TEST_F(StoryLateTest, TheLastFightSetsTheBossAndSevenSpawners) {
  Build(54);
  auto* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  ASSERT_EQ(center->boss_list.size(), 1u);
  BossController* boss = center->boss_list[0].get();
  auto pos = [&](int32_t k) { return mp->triggerPoint[static_cast<size_t>(k)]->transform().position(); };
  EXPECT_TRUE(SameSpot(boss->transform().position(), pos(8)));
  EXPECT_GT(platform::Vec3::Dot(boss->transform().forward(), (pos(7) - pos(8)).normalized()), 0.99f);
  for (int32_t k : {3, 4, 5, 0, 9, 2, 10}) {
    auto* t = mp->triggerPoint[static_cast<size_t>(k)].get();
    EXPECT_EQ(t->poinType, PointType::spwanPoint_Man) << k;
    EXPECT_EQ(t->spwanTime, 10.0f) << k;
    NPCorder* order = t->SpwanNPC->order.get();
    ASSERT_NE(order, nullptr) << k;
    if (k == 9 || k == 10) {
      EXPECT_EQ(order->OrderType, NpcAiType::Chasing) << k;
      EXPECT_EQ(order->Target.get(), &boss->object()) << k;
    } else {
      EXPECT_EQ(order->OrderType, NpcAiType::AttackMove) << k;
    }
  }
  for (int32_t k = 0; k < mp->GetPointLength(); ++k)
    EXPECT_EQ(mp->triggerPoint[static_cast<size_t>(k)]->GetNpc().size(), k < 6 ? 5u : 0u) << k;
  EXPECT_EQ(player->ArrowTarget.get(), &boss->object());
}

// 49 and 50 hover the empty helicopter 15 over its point with the player on
// foot; 51 seats the player at its side gun. 50's point 0 holds no squad.
TEST_F(StoryLateTest, HelicoptersHoverOverTheirPoints) {
  HeliController* heli = HeliController::GetInstance().get();
  ASSERT_NE(heli, nullptr);
  Build(49);
  EXPECT_TRUE(heli->object().activeSelf());
  EXPECT_NEAR(heli->transform().position().y, 15.0f, 0.01f);
  EXPECT_EQ(center->stageNpc.get() != nullptr, true);
  run->ClearGame();

  Build(50);
  auto* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  platform::Vec3 over = mp->triggerPoint[0]->transform().position() + platform::Vec3{0, 15, 0};
  EXPECT_TRUE(SameSpot(heli->transform().position(), over));
  EXPECT_TRUE(mp->triggerPoint[0]->GetNpc().empty());
  size_t squads = 0;
  for (int32_t k = 1; k < mp->GetPointLength(); ++k) squads += mp->triggerPoint[static_cast<size_t>(k)]->GetNpc().size();
  EXPECT_EQ(squads, 36u);
  EXPECT_FALSE(player->IsDrivingHeli);
  run->ClearGame();

  Build(51);
  mp = frame->GetMissionPoint();
  over = mp->triggerPoint[0]->transform().position() + platform::Vec3{0, 15, 0};
  EXPECT_TRUE(SameSpot(heli->transform().position(), over));
  // Spawned soldiers shoot from 20 to 49, the crowd on point 4 from 20 to 29.
  for (int32_t k : {1, 2, 3}) {
    float r = mp->triggerPoint[static_cast<size_t>(k)]->SpwanNPC->attack_Range;
    EXPECT_GE(r, 20.0f);
    EXPECT_LE(r, 49.0f);
  }
  ASSERT_EQ(center->enemy_list.size(), 40u);
  for (auto& n : center->enemy_list) {
    EXPECT_GE(n->attack_Range, 20.0f);
    EXPECT_LE(n->attack_Range, 29.0f);
  }
}

}  // namespace
}  // namespace game::testing
