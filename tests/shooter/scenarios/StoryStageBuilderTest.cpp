// The story builder: the dispatch from drama ids to recipes, the common start
// of ids without one, the shared blocks and the tutorial stage.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "StoryFixture.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/scenarios/StoryDramasEarly.h"
#include "shooter/scenarios/StoryDramasLate.h"

namespace game::testing {
namespace {

using K = UserKey::StageProgressType;
using B = StoryStageBuilder;

// How far a transform's forward is from pointing at `target`, flat, in cosine.
float Facing(const platform::Transform& t, platform::Vec3 target) {
  // The result is 1 when facing the target, 0 when side on and -1 when turned away. Height is
  // dropped from both vectors before they are normalized, so a target on higher ground does not
  // lower the value. The target must not lie straight above or below the transform, as that leaves
  // no flat direction to normalize.
  platform::Vec3 f = t.forward();
  platform::Vec3 d = target - t.position();
  f.y = d.y = 0;
  return platform::Vec3::Dot(f.normalized(), d.normalized());
}

// The table covers ids -11 to 54 without gaps, which is 54 + 11 + 1 = 66 slots. The tutorial's
// -110 lies outside that range and still has a recipe, so RecipeOf has to answer for it apart from
// the table. Ids inside the range can also be empty, as -10, -1 and 0 are.
TEST(StoryDispatch, EveryIdSelectsItsRecipe) {
  static_assert(B::kTableSize == 66);
  struct Case {
    int32_t id;
    std::optional<int32_t> runs;
  } cases[] = {{-110, -110}, {-111, std::nullopt}, {-12, std::nullopt}, {-11, -11}, {-10, std::nullopt},
               {-9, -9},     {-5, -5},           {-2, -2},           {-1, std::nullopt}, {0, std::nullopt},
               {1, 1},       {24, 24},           {25, 25},           {34, 34},   {41, 41},
               {42, 34},     {43, 43},           {54, 54},           {55, std::nullopt}, {1000, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(B::RecipeOf(c.id), c.runs) << c.id;
  // Takes ids inside the table's range only: there is no bounds check, and an id below kFirstId
  // would turn into a huge unsigned index.
  auto entry = [](int32_t id) { return B::Table()[static_cast<size_t>(id - B::kFirstId)]; };
  for (int32_t id = -9; id <= -2; ++id) EXPECT_EQ(entry(id).recipe, &B::Negative) << id;
  EXPECT_EQ(entry(-11).recipe, &B::Negative);
  for (int32_t id = 1; id <= 24; ++id) EXPECT_EQ(entry(id).recipe, &StoryDramasEarly::Build) << id;
  for (int32_t id = 25; id <= 54; ++id) EXPECT_EQ(entry(id).recipe, &StoryDramasLate::Build) << id;
  // Drama 42 runs what drama 34 runs, with 34's id.
  EXPECT_EQ(entry(42).recipe, entry(34).recipe);
  // The runs field holds the id handed to the recipe, so 42 builds the stage of 34 although it
  // keeps a slot of its own.
  EXPECT_EQ(entry(42).runs, 34);
}

TEST_F(StoryTest, TheFrameBuildsStoryStagesThroughTheBuilder) {
  // StageIdentifier takes a world-map stage, not a drama id. Stage 1 is drama 1, since 3 * (1 - 1)
  // + 1 = 1, and the returned 3 is that drama's target.
  EXPECT_EQ(frame->StageIdentifier(1), 3);  // drama 1
  EXPECT_EQ(StageDramaScript::GetStage(), 1);
  ASSERT_NE(frame->GetMissionPoint(), nullptr);
  EXPECT_EQ(FPSGameCanter::scenario()->StageIdentifier(-110), 30.0f);  // the tutorial
}

TEST_F(StoryTest, IdsWithoutARecipeOnlyTakeTheCommonStart) {
  frame->SetUpDrama(1);  // a mission point and a goal from an earlier stage
  MissionPointScript* earlier = frame->GetMissionPoint();
  ASSERT_NE(earlier, nullptr);
  const size_t soldiers = run->NPC.size();
  // Each round first puts the vehicles, the arena flag, the repeat type and the goal into a state
  // the common start would have to change, because the round before has already reset some of
  // them. Without this, later ids would pass on leftovers.
  for (int32_t id : {-10, -1, 0, 55, -12, -109}) {
    Car()->object().SetActive(true);
    Heli()->object().SetActive(true);
    frame->isArena = true;
    frame->repeatMissionType = 4;
    frame->currentProgressType = K::Car;
    EXPECT_EQ(frame->SetUpDrama(id), 0) << id;
    EXPECT_FALSE(Car()->object().activeSelf()) << id;
    EXPECT_FALSE(Heli()->object().activeSelf()) << id;
    EXPECT_FALSE(frame->GetIsAnrean()) << id;
    EXPECT_EQ(frame->GetRepeatType(), -1) << id;
    EXPECT_EQ(StageDramaScript::GetStage(), id);
    // The goal, the mission point and the soldiers are left as they were: the common start resets
    // the vehicles, the arena flag and the repeat type and records the new stage id, but it does
    // not clear the earlier stage away.
    EXPECT_EQ(frame->GetProgressType(), K::Car) << id;
    EXPECT_EQ(frame->GetMissionPoint(), earlier) << id;
    EXPECT_EQ(run->NPC.size(), soldiers) << id;
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(StoryTest, AMissionPointIsLoadedHeldAndReplaced) {
  // The number in the path is padded with zeros to four digits.
  EXPECT_EQ(B::MissionPointPath(0), "Prefabs/Mission/MissionPoint_0000");
  EXPECT_EQ(B::MissionPointPath(34), "Prefabs/Mission/MissionPoint_0034");
  B b(*frame);
  MissionPointScript* first = b.LoadMissionPoint(11);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(frame->GetMissionPoint(), first);
  EXPECT_EQ(first->object().name(), "MissionPoint_0011");
  EXPECT_TRUE(first->object().activeSelf());
  MissionPointScript* second = b.LoadMissionPoint(12);
  ASSERT_NE(second, nullptr);
  // One frame is given for the first point's object to go before it is looked up by name.
  Frames(1);
  EXPECT_EQ(frame->GetMissionPoint(), second);
  EXPECT_EQ(platform::FindByName("MissionPoint_0011"), nullptr);
  // A template that does not exist leaves no mission point and says so.
  EXPECT_EQ(b.LoadMissionPoint(99), nullptr);
  // The failed load also drops the point held before it, so a stage cannot carry on with the
  // markers of another.
  EXPECT_EQ(frame->GetMissionPoint(), nullptr);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(StoryTest, MissingMissionPointElementsAreLoggedNotFollowed) {
  B b(*frame);
  EXPECT_EQ(b.Point(0), nullptr);  // nothing loaded yet
  b.LoadMissionPoint(31);          // three points, one arrow target, six dummies each
  // Indices start at 0, so with three points 2 is the last valid one, while 3 and -1 both miss and
  // give null.
  EXPECT_NE(b.Point(2), nullptr);
  EXPECT_EQ(b.Point(3), nullptr);
  EXPECT_EQ(b.Point(-1), nullptr);
  EXPECT_NE(b.ArrowTarget(0), nullptr);
  EXPECT_EQ(b.ArrowTarget(1), nullptr);
  EXPECT_NE(b.Dummy(0, 5), nullptr);
  EXPECT_EQ(b.Dummy(0, 6), nullptr);
  EXPECT_EQ(b.Dummy(7, 0), nullptr);
  // A null element gives the origin as its place, so a recipe can ask for a position without
  // checking the element first.
  EXPECT_EQ(B::At(nullptr), platform::Vec3{});
  // A group for a point that is not there is not handed anywhere.
  b.WayPointGroup(5, 2, {.side = B::Side::Enemy}, 12000010);
  // The total is pinned, so a miss that fell silent or logged more than before would show up here.
  EXPECT_EQ(Errors().size(), 8u);
}

TEST_F(StoryTest, AGroupSharesOneDrawnLookAndEachRunsItsOwnOrder) {
  run->CreateCity(1);
  B b(*frame);
  // The look is drawn at random, so a single round could agree by luck; three rounds make that
  // less likely.
  for (int round = 0; round < 3; ++round) {
    B::Group group = b.MakeGroup(4,
                                 {.side = B::Side::Enemy,
                                  .strength = B::Strength{25, 0, NpcStrength::Normal},
                                  .chasesWhenDamaged = true,
                                  .look = B::Look{2, B::kLookPerGroup},
                                  .coins = B::Coins::Stay},
                                 B::Order::Tower());
    // Asserted, not just expected, because the first and second soldiers are read by index below.
    ASSERT_EQ(group.size(), 4u);
    // The first soldier's look is the measure for the rest. The draw is made once for the group
    // and lands in 1 to 8, both ends included.
    const int32_t look = group[0].get()->outLookIndex;
    EXPECT_GE(look, 1);
    EXPECT_LE(look, 8);
    for (auto& r : group) {
      NPCScript* n = r.get();
      EXPECT_EQ(n->outLookType, 2);
      EXPECT_EQ(n->outLookIndex, look);
      EXPECT_TRUE(n->GetIsEnemy());
      EXPECT_TRUE(n->isDamgedToChase);
      EXPECT_FALSE(n->isCoinflyToPlayer);
      EXPECT_EQ(n->attack_Range, 25.0f);
      EXPECT_EQ(n->npcStrength, NpcStrength::Normal);
      EXPECT_FALSE(n->object().activeSelf());  // shown only when handed over so
      ASSERT_NE(n->order.get(), nullptr);
      EXPECT_EQ(n->order.get()->OrderType, NpcAiType::Tower);
    }
    // One order is passed in, yet the soldiers hold separate order objects, so a change to one
    // soldier's order does not reach its neighbour.
    EXPECT_NE(group[0].get()->order.get(), group[1].get()->order.get());
  }
}

TEST_F(StoryTest, AWayPointGroupStandsOnItsPointAndTheStandCounts) {
  run->Setup(4, 0, false);  // drama 2: a way-point stage won by one point
  ASSERT_EQ(frame->GetProgressType(), K::ClearWayPoint);
  B b(*frame);
  TriggerPointScript* p = b.Point(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->npcTeam.size(), 8u);
  for (auto& n : p->npcTeam) EXPECT_TRUE(n.get()->object().activeSelf());
  EXPECT_EQ(p->poinType, PointType::timer);
  EXPECT_EQ(p->GetPeriod, 5.0f);
  EXPECT_EQ(p->timmingText, "Caption 12000012");
  // A stand that counts nothing, then one that counts.
  b.PointAction(0, 12000010, false);
  run->StartGame();
  // The callback is called directly in place of standing out the point's period, which is 5 for
  // the other point.
  b.Point(0)->callback_Finish();
  EXPECT_EQ(run->CurrentProgress, 0.0f);
  EXPECT_FALSE(run->isWin);
  p->callback_Finish();
  // Drama 2 has a target of 1, so this single counted stand is enough to win.
  EXPECT_EQ(run->CurrentProgress, 1.0f);
  EXPECT_TRUE(run->isWin);
}

TEST_F(StoryTest, TheEscortChaseSpawnsAfterTheProtectedVehicleAndShowsTheBar) {
  run->CreateCity(1);
  B b(*frame);
  // The call returns an id, not the vehicle; RegisteredVehicleAt turns the id back into the
  // vehicle. The first figure of hpDefence becomes its MaxHP.
  int32_t id = b.RegisteredVehicle({.hpDefence = std::pair{300.0f, 0.0f}, .protect = true}, {3, 0, 4});
  VehicleScript* v = b.RegisteredVehicleAt(id);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isProtectTarget);
  EXPECT_EQ(v->MaxHP, 300.0f);
  EXPECT_TRUE(SameSpot(v->transform().position(), {3, 0, 4}));
  // This soldier becomes the spawner's stageNpc, the pattern for the chase, and so its order has
  // to target the vehicle. That is why the vehicle must exist before EscortChase is called.
  NPCScript* tpl = b.CloneSoldier();
  ASSERT_NE(tpl, nullptr);
  b.EscortChase(*tpl, *v, 0.5f);
  EXPECT_EQ(tpl->order.get()->OrderType, NpcAiType::Chasing);
  EXPECT_EQ(tpl->order.get()->Target.get(), &v->object());
  EXPECT_TRUE(spawner->isAutoSpwan);
  EXPECT_EQ(spawner->stageNpc.get(), &tpl->object());
  EXPECT_EQ(spawner->spwanInterval, 0.5f);
  // The limit of 100 is set by EscortChase itself; the caller chooses just the interval.
  EXPECT_EQ(spawner->spwanLimit, 100);
  EXPECT_TRUE(hud->Boss_UI->activeSelf());
  EXPECT_EQ(hud->Boss_Name->text(), "Caption 12000017");
}

TEST_F(StoryTest, ThePlayerIsPlacedTurnedAndGuided) {
  run->CreateCity(2);
  B b(*frame);
  auto& mark = platform::SceneObject::Create("Mark");
  mark.transform().SetPosition({10, 0, 30});
  // Designated initializers must follow the order in which the struct declares its fields, and
  // fields left out keep their defaults. The yaw reset is switched off here so that the turn
  // towards the mark decides the rotation.
  b.PlacePlayer({.at = platform::Vec3{10, 0, 10}, .warp = true, .yaw0 = false, .faces = &mark, .onFoot = true,
                 .arrow = B::Arrow::On, .arrowTarget = &mark});
  EXPECT_EQ(PlayerAt(), (platform::Vec3{10, 0, 10}));
  EXPECT_NEAR(Facing(player->MoveBody->transform(), mark.transform().position()), 1.0f, 1e-4f);
  EXPECT_TRUE(player->isUsingArrow);
  EXPECT_EQ(player->ArrowTarget.get(), &mark);
  EXPECT_TRUE(player->IsAlive);
  // Yaw 0 and the arrow off.
  b.PlacePlayer({.at = platform::Vec3{0, 0, 20}, .arrow = B::Arrow::Off});
  // The earlier turn towards the mark must not survive a placement that names nothing to face.
  EXPECT_EQ(player->MoveBody->transform().rotation(), platform::Quat::identity());
  EXPECT_FALSE(player->isUsingArrow);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(StoryTest, CarStartsShowTheCarAndItsHp) {
  run->CreateCity(1);
  B b(*frame);
  struct Case {
    int kind;
    VehicleMode mode;
  } cases[] = {{0, VehicleMode::Driving}, {0, VehicleMode::AutoMapRun_Smooth}, {1, VehicleMode::PlayerDriving}};
  // Kind 0 starts the player as gunner in the given mode and place, kind 1 as driver. The clean-up
  // and the hidden CarHead make each start show the car display by itself, not inherit it from the
  // case before.
  for (const auto& c : cases) {
    frame->CleanUp();
    hud->CarHead->SetActive(false);
    if (c.kind == 0)
      b.GunnerCar(c.mode, platform::Vec3{5, 0, 5});
    else
      b.DriverCar();
    EXPECT_TRUE(Car()->object().activeSelf());
    EXPECT_EQ(Car()->carMode, c.mode);
    EXPECT_TRUE(hud->CarHead->activeSelf());
  }
  // Set by the gunner starts and still there after the driver start, which takes no position.
  EXPECT_EQ(Car()->StartAndGoPos, (platform::Vec3{5, 0, 5}));
}

TEST_F(StoryTest, CrowdsAreKeptUpToTheirLimitsWithTheirCoins) {
  run->CreateCity(1);
  B b(*frame);
  b.CrowdEnding(6, 2);
  EXPECT_EQ(spawner->villagerLimit, 6);
  EXPECT_EQ(spawner->villagerCarLimit, 2);
  // The crowd is filled to its limit within the call; no frame has been stepped yet.
  EXPECT_EQ(spawner->villager_list.size(), 6u);
  // The coin flag is read from the spawner's two patterns, not from villagers already standing.
  EXPECT_FALSE(spawner->village_pf.get()->isCoinflyToPlayer);
  EXPECT_FALSE(spawner->villageCar_pf.get()->isCoinflyToPlayer);
  b.CrowdEndingFlyingCoins(3, 1);
  EXPECT_TRUE(spawner->village_pf.get()->isCoinflyToPlayer);
  EXPECT_TRUE(spawner->villageCar_pf.get()->isCoinflyToPlayer);
  b.Walkers(4, {.coins = B::Coins::Stay, .status = B::WalkerStatus{10, 2, 20, 2}});
  // The first figure of the status is the health.
  EXPECT_EQ(spawner->village_pf.get()->health_Max, 10.0f);
  EXPECT_EQ(spawner->villagerLimit, 4);
}

TEST_F(StoryTest, TheTutorialStageSetsTheTutorsThreeFigures) {
  run->Setup(-110, 0, false);
  EXPECT_EQ(run->CurrentTarget, 30.0f);
  EXPECT_EQ(frame->GetProgressType(), K::KillVillager);
  EXPECT_EQ(StageDramaScript::GetStage(), -110);
  MissionPointScript* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  ASSERT_EQ(mp->object().name(), "MissionPoint_0000");
  // Trigger point 0 is the player's place, 1 and 2 are the gangsters' and 3 is the ally's.
  auto at = [&](int k) { return mp->triggerPoint[static_cast<size_t>(k)].get()->transform().position(); };
  EXPECT_EQ(PlayerAt(), at(0));
  EXPECT_NEAR(Facing(player->MoveBody->transform(), at(3)), 1.0f, 1e-4f);
  EXPECT_FALSE(player->isUsingArrow);
  EXPECT_EQ(player->GetWeapon1()->getShotRange(), 15.0);
  // The ally is the run's own soldier; the two gangsters belong to nobody yet.
  ASSERT_EQ(run->NPC.size(), 1u);
  NPCScript* ally = run->NPC[0].get();
  EXPECT_EQ(tutor->Tobrin.get(), &ally->object());
  EXPECT_FALSE(ally->GetIsEnemy());
  EXPECT_EQ(ally->health_Max, 9999.0f);
  EXPECT_TRUE(SameSpot(ally->transform().position(), at(3)));
  // A cosine of 0.999 allows about 2.6 degrees of error, looser than the player's check above,
  // which allows about 0.8.
  EXPECT_GT(Facing(ally->transform(), PlayerAt()), 0.999f);
  // The gangsters exist but are not registered as enemies. The tutorial script holds them,
  // switched off, through npc1 and npc2.
  EXPECT_TRUE(spawner->enemy_list.empty());
  for (int k : {1, 2}) {
    platform::SceneObject* o = (k == 1 ? tutor->npc1 : tutor->npc2).get();
    ASSERT_NE(o, nullptr) << k;
    NPCScript* gangster = o->Get<NPCScript>();
    EXPECT_FALSE(o->activeSelf()) << k;
    EXPECT_TRUE(gangster->GetIsEnemy());
    EXPECT_EQ(gangster->health_Max, 5.0f);
    EXPECT_TRUE(gangster->isDamgedToChase);
    EXPECT_TRUE(SameSpot(gangster->transform().position(), at(k)));
    EXPECT_GT(Facing(gangster->transform(), PlayerAt()), 0.999f);
    EXPECT_EQ(gangster->order.get()->OrderType, NpcAiType::Tower);
  }
  EXPECT_NE(tutor->npc1.get(), tutor->npc2.get());
  EXPECT_EQ(spawner->villager_list.size(), 15u);
  EXPECT_EQ(spawner->village_pf.get()->health_Max, 10.0f);
  EXPECT_TRUE(spawner->villagerCar_list.empty());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(StoryTest, TheTutorialWithoutItsScriptStillBuildsAndSaysSo) {
  // The fixture's tutor pointer dangles from here on and must not be used in the rest of this
  // test.
  platform::DestroyNow(tutor->object());
  // SetUpDrama takes the drama id itself, and the target of 30 is returned even though there is no
  // script to receive the figures.
  EXPECT_EQ(frame->SetUpDrama(-110), 30);
  EXPECT_EQ(run->NPC.size(), 1u);
  EXPECT_TRUE(platform::Log::Contains("no tutorial script"));
}

}  // namespace
}  // namespace game::testing
