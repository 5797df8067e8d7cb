// What the recipes of drama ids 1 to 24 and the negative ones put where:
// groups and stands on their points, protected vehicles, the sniper's watch,
// the bosses and the escort.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/MoiveScript.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game::testing {
namespace {

using K = UserKey::StageProgressType;

// Returns the cosine of the horizontal angle between where `t` looks and where `target` lies: 1 is
// straight at it, 0 is side-on, -1 is straight away. A bound of 0.999 leaves about 2.6 degrees of
// error. The two positions must differ in x or z, otherwise there is no direction to compare.
float Facing(const platform::Transform& t, platform::Vec3 target) {
  platform::Vec3 f = t.forward();
  platform::Vec3 d = target - t.position();
  // Height is dropped before normalizing, so a target above or below does not lower the result.
  // With forward (0,0,1) and an offset of (0,10,10) this gives 1, where the full vectors would
  // give about 0.71.
  f.y = d.y = 0;
  return platform::Vec3::Dot(f.normalized(), d.normalized());
}

class StoryRecipes : public StoryTest {
 protected:
  // Calls the recipe directly, bypassing the stage dispatch, and hands back the count that the
  // tests compare with the drama's target.
  int32_t Build(int32_t drama) { return frame->SetUpDrama(drama); }
  // Looks the mission point up on each call, so after another Build it reads the new stage's
  // points. `at` throws on an index past the end, so a template with too few points fails the test
  // instead of reading stray memory.
  TriggerPointScript* Point(int k) const {
    return frame->GetMissionPoint()->triggerPoint.at(static_cast<size_t>(k)).get();
  }
  platform::Vec3 PointAt(int k) const { return Point(k)->transform().position(); }
  platform::Vec3 DummyAt(int k, int j) const {
    return Point(k)->DummyItem.at(static_cast<size_t>(j)).get()->transform().position();
  }
};

// The target has to equal the number of points that can be finished. The template has four points
// and the recipe fills three, so the leftover one is checked for having no timer, no group and no
// finish callback.
TEST_F(StoryRecipes, DramaOneUsesExactlyThreePointsOfALongerTemplate) {
  EXPECT_EQ(Build(1), 3);
  ASSERT_EQ(frame->GetMissionPoint()->GetPointLength(), 4);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Point(k)->poinType, PointType::timer) << k;
    EXPECT_EQ(Point(k)->npcTeam.size(), 3u) << k;
  }
  EXPECT_EQ(Point(3)->poinType, PointType::stable);
  EXPECT_TRUE(Point(3)->npcTeam.empty());
  EXPECT_FALSE(Point(3)->callback_Finish);
  // The arrow points at the nearest stand.
  EXPECT_TRUE(player->isUsingArrow);
  EXPECT_NE(player->ArrowTarget.get(), nullptr);
}

// The template's point 0 serves as the player's start, so the target of 3 comes from points 1 to
// 3, each with its own timer and group of three.
TEST_F(StoryRecipes, DramaSixsStartPointNeverCounts) {
  EXPECT_EQ(Build(6), 3);
  EXPECT_EQ(PlayerAt(), Point(0)->CarStopPoint->transform().position());
  EXPECT_EQ(Point(0)->poinType, PointType::stable);
  EXPECT_TRUE(Point(0)->npcTeam.empty());
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(Point(k)->poinType, PointType::timer) << k;
    EXPECT_EQ(Point(k)->npcTeam.size(), 3u) << k;
  }
}

TEST_F(StoryRecipes, CheckpointStagesHideTheirGroupsUntilThePointsOpen) {
  for (int32_t drama : {3, 14}) {
    EXPECT_EQ(Build(drama), 1);
    MissionPointScript* mp = frame->GetMissionPoint();
    for (int k = 0; k < mp->GetPointLength(); ++k) {
      // Asserting the exact size first keeps the loop below from passing on an empty group: three
      // members for drama 3, five for drama 14.
      ASSERT_EQ(Point(k)->npcTeam.size(), drama == 3 ? 3u : 5u);
      for (auto& n : Point(k)->npcTeam) {
        // The members already exist and are assigned to their point at build time; they are merely
        // switched off, which is why they can be inspected here.
        EXPECT_FALSE(n.get()->object().activeSelf());
        EXPECT_TRUE(n.get()->isTimeCrsis);
        EXPECT_TRUE(n.get()->isCoinflyToPlayer);
        EXPECT_EQ(n.get()->npcStrength, NpcStrength::Defender);
      }
    }
    EXPECT_EQ(Car()->carMode, VehicleMode::Driving);
    // The ride's first destination is point 0's stop marker, not the centre of the point itself.
    EXPECT_EQ(Car()->StartAndGoPos, Point(0)->CarStopPoint->transform().position());
    EXPECT_TRUE(spawner->village_pf.get()->isCoinflyToPlayer);
  }
}

// Points 0 to 2 hold allies, 3 to 5 hold enemies, and 6 to 8 are the empty places where they meet.
// The target of 15 matches the three enemy groups of five; the allies add nothing to it.
TEST_F(StoryRecipes, DramaTwentySendsBothSidesToTheMeetingPoints) {
  EXPECT_EQ(Build(20), 15);
  ASSERT_EQ(frame->GetMissionPoint()->GetPointLength(), 9);
  for (int k = 0; k < 6; ++k) {
    ASSERT_EQ(Point(k)->npcTeam.size(), 5u) << k;
    const bool allies = k < 3;
    // Each ally group shares its goal with one enemy group: points 0 and 3 both go to 6, 1 and 4
    // to 7, 2 and 5 to 8.
    const platform::Vec3 goal = PointAt(allies ? k + 6 : k + 3);
    for (auto& r : Point(k)->npcTeam) {
      NPCScript* n = r.get();
      EXPECT_EQ(n->GetIsEnemy(), !allies) << k;
      EXPECT_EQ(n->order.get()->OrderType, NpcAiType::AttackMove) << k;
      EXPECT_EQ(n->order.get()->MovePos, goal) << k;
      // The look differs by side, so a group built with the wrong one fails here even when its
      // allegiance is right.
      EXPECT_EQ(n->outLookIndex, allies ? 1 : 4) << k;
    }
  }
  for (int k = 6; k < 9; ++k) EXPECT_TRUE(Point(k)->npcTeam.empty()) << k;
}

TEST_F(StoryRecipes, ProtectedVehiclesKeepTheirProtection) {
  // Drama -3: the escorted car at the origin, three allies around it.
  EXPECT_EQ(Build(-3), 90);
  ASSERT_EQ(run->vehicle.size(), 1u);
  VehicleScript* cargo = run->vehicle[0].get();
  EXPECT_TRUE(cargo->isProtectTarget);
  // Compared with the formula, not a fixed number, so the check still holds when the shield's
  // balance changes.
  EXPECT_EQ(cargo->MaxHP, VelkFormula::GetCurrentCarShield());
  ASSERT_EQ(run->NPC.size(), 3u);
  for (auto& n : run->NPC) EXPECT_FALSE(n.get()->GetIsEnemy());
  EXPECT_TRUE(SameSpot(run->NPC[2].get()->transform().position(), {0, 0, 5}));
  EXPECT_EQ(spawner->spwanInterval, 0.3f);
  // The order sits on the spawner's template, so it is the template itself that must already name
  // the cargo as its target.
  EXPECT_EQ(spawner->stageNpc.get()->Get<NPCScript>()->order.get()->Target.get(), &cargo->object());
  EXPECT_TRUE(Heli()->object().activeSelf());
  // Drama 10: the cargo on dummy 0, the arrow on it, the player on dummy 3.
  run->ClearGame();
  Frames(1);
  EXPECT_EQ(Build(10), 50);
  // Drama -3 also left one vehicle and had three actors, so counts of one here and two below show
  // that the clear-up emptied both lists before this build.
  ASSERT_EQ(run->vehicle.size(), 1u);
  // Fetched again because the earlier pointer belonged to the stage that was just cleared.
  cargo = run->vehicle[0].get();
  EXPECT_TRUE(cargo->isProtectTarget);
  EXPECT_TRUE(SameSpot(cargo->transform().position(), DummyAt(0, 0)));
  EXPECT_EQ(player->ArrowTarget.get(), &cargo->object());
  EXPECT_EQ(PlayerAt(), DummyAt(0, 3));
  ASSERT_EQ(run->NPC.size(), 2u);
  EXPECT_TRUE(SameSpot(run->NPC[1].get()->transform().position(), DummyAt(0, 2)));
  EXPECT_EQ(spawner->spwanInterval, 1.0f);
}

TEST_F(StoryRecipes, TheSniperWatchHoldsItsSequenceAndItsTarget) {
  EXPECT_EQ(Build(18), 1);
  MissionPointScript* mp = frame->GetMissionPoint();
  ASSERT_NE(frame->moive.get(), nullptr);
  // The frame and the mission point must refer to the same sequence object, not to two copies of
  // it.
  EXPECT_EQ(frame->moive.get(), mp->moive.get());
  EXPECT_TRUE(run->isTimeLimit);
  EXPECT_EQ(run->TimeMax, 120.0f);
  EXPECT_EQ(hud->Boss_Name->text(), "Caption 12000013");
  EXPECT_EQ(PlayerAt(), PointAt(2));
  // The player stands on point 2 and looks at point 1's first dummy, which is the target's perch.
  // Only the horizontal direction is compared, so a difference in height does not matter.
  EXPECT_NEAR(Facing(player->MoveBody->transform(), DummyAt(1, 0)), 1.0f, 1e-4f);
  platform::SceneObject* perch = Point(1)->DummyItem[0].get();
  // The target is parented to its perch and is reached as the first child. The count is asserted
  // beforehand so that GetChild(0) has something to return.
  ASSERT_EQ(perch->transform().childCount(), 1);
  NPCScript* target = perch->transform().GetChild(0).object().Get<NPCScript>();
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->GetIsEnemy());
  EXPECT_TRUE(target->isStartGame);
  // A zero local position means that the target stands exactly on the perch, wherever the template
  // places it.
  EXPECT_EQ(target->transform().localPosition(), platform::Vec3{});
  EXPECT_GT(Facing(target->transform(), DummyAt(0, 0)), 0.999f);
  VillagerScript* walker = spawner->village_pf.get();
  EXPECT_EQ(walker->FixedOutlookType, 1);
  EXPECT_EQ(walker->FixedOutlookIndex, 4);
  EXPECT_TRUE(walker->haveCqWeapon);
  EXPECT_TRUE(walker->isCoinflyToPlayer);
  EXPECT_EQ(spawner->villagerLimit, 25);
  EXPECT_FALSE(spawner->haveVillagerCar);
  // The clear-up forgets the sequence.
  run->ClearGame();
  EXPECT_EQ(frame->moive.get(), nullptr);
}

TEST_F(StoryRecipes, BossStagesPlaceAndFaceTheirBosses) {
  struct Case {
    int32_t drama;
    int point;  // the boss's point, or -1 for the four on dummies
  } cases[] = {{9, 1}, {16, 1}, {24, -1}};
  for (const auto& c : cases) {
    run->ClearGame();
    Frames(1);
    EXPECT_EQ(Build(c.drama), 1) << c.drama;
    EXPECT_EQ(frame->GetProgressType(), K::Boss);
    const auto& bosses = spawner->boss_list;
    ASSERT_EQ(bosses.size(), c.point < 0 ? 4u : 1u) << c.drama;
    for (size_t i = 0; i < bosses.size(); ++i) {
      BossController* boss = bosses[i].get();
      // In drama 24 dummy 0 belongs to the player, so the bosses are shifted by one: boss 0 stands
      // on dummy 1 and boss 3 on dummy 4.
      platform::Vec3 at = c.point < 0 ? DummyAt(0, static_cast<int>(i) + 1) : PointAt(c.point);
      EXPECT_TRUE(SameSpot(boss->transform().position(), at)) << c.drama;
      EXPECT_GT(Facing(boss->transform(), PlayerAt()), 0.999f) << c.drama;
    }
    BossController* first = bosses[0].get();
    // With several bosses, the first in the spawner's list gets both the arrow and the player's
    // gaze.
    EXPECT_EQ(player->ArrowTarget.get(), &first->object()) << c.drama;
    EXPECT_GT(Facing(player->MoveBody->transform(), first->transform().position()), 0.999f) << c.drama;
  }
  // This relies on 24 being the last case: the stage still standing after the loop is the one
  // where the player starts on dummy 0. Reordering the cases would break it.
  EXPECT_EQ(PlayerAt(), DummyAt(0, 0));
}

TEST_F(StoryRecipes, TheEscortStandsWithItsChasersAndShowsOnTheBar) {
  EXPECT_EQ(Build(23), 1);
  EXPECT_EQ(hud->Boss_Name->text(), "Caption 12000015");
  EXPECT_EQ(Point(0)->poinType, PointType::timer);
  EXPECT_EQ(Point(0)->timmingText, "Caption 12000009");
  // The order of creation matters here: the guard is entry 0 and the escort entry 1, and the
  // checks below depend on it.
  ASSERT_EQ(run->NPC.size(), 2u);
  NPCScript* guard = run->NPC[0].get();
  NPCScript* escort = run->NPC[1].get();
  EXPECT_EQ(guard->order.get()->OrderType, NpcAiType::Protect);
  EXPECT_TRUE(guard->dontDisplayHp);
  EXPECT_TRUE(escort->isProtectTarget);
  EXPECT_TRUE(escort->cannotBeTargeted);
  EXPECT_EQ(escort->health_Max, 500.0f);
  EXPECT_TRUE(SameSpot(escort->transform().position(), DummyAt(0, 0)));
  // Five chasers on the dummies beside the escort, then thirty at large.
  ASSERT_EQ(spawner->enemy_list.size(), 35u);
  for (int j = 0; j < 5; ++j) {
    NPCScript* n = spawner->enemy_list[static_cast<size_t>(j)].get();
    // Dummy 0 is the escort's, so chaser 0 takes dummy 1 and chaser 4 takes dummy 5.
    EXPECT_TRUE(SameSpot(n->transform().position(), DummyAt(0, j + 1))) << j;
    EXPECT_EQ(n->order.get()->OrderType, NpcAiType::Chasing) << j;
    // The escort is marked as not targetable, yet the chasers still hold it as their target,
    // because it is written straight into their orders.
    EXPECT_EQ(n->order.get()->Target.get(), &escort->object()) << j;
  }
  for (size_t i = 5; i < 35; ++i) EXPECT_TRUE(spawner->enemy_list[i].get()->isDamgedToChasePlayer) << i;
}

TEST_F(StoryRecipes, ChaseCarsWaitOnTheirSpawnTrigger) {
  // Drama 4: the trigger at the origin; drama 11: at an edge point, the car with it.
  for (int32_t drama : {4, 11}) {
    run->ClearGame();
    Frames(1);
    Build(drama);
    ASSERT_EQ(run->trigger.size(), 1u) << drama;
    TriggerPointScript* t = run->trigger[0].get();
    EXPECT_EQ(t->poinType, PointType::spwanPoint_Car);
    EXPECT_TRUE(t->SpwanAtStart);
    EXPECT_TRUE(t->isSetCarArrowTarget);
    EXPECT_EQ(t->spwanLimit, 1);
    EXPECT_EQ(t->spwanTime, 3.0f);
    // No frame has run since Build, so the trigger must already hold a finished car with its
    // driver at this point.
    VehicleScript* car = t->SpwanVehicle.get();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->isEnemy);
    ASSERT_NE(car->Driver.get(), nullptr);
    // The chase is aimed at the player's object through the driver's order; the car itself is only
    // marked as an enemy.
    EXPECT_EQ(car->Driver.get()->order.get()->Target.get(), &player->object());
    EXPECT_EQ(car->Driver.get()->health_Max, 99999.0f);
    if (drama == 4) {
      EXPECT_EQ(t->transform().position(), platform::Vec3{});
    } else {
      EXPECT_EQ(car->transform().position(), t->transform().position());
    }
    EXPECT_EQ(Car()->carMode, VehicleMode::AutoMapRun_Smooth);
  }
}

TEST_F(StoryRecipes, TheCrowdHuntIsTimedAndPaysInFlyingCoins) {
  EXPECT_EQ(Build(12), 200);
  EXPECT_TRUE(run->isTimeLimit);
  EXPECT_EQ(run->TimeMax, 120.0f);
  // This is the opening crowd, a quarter of the target of 200.
  EXPECT_EQ(spawner->villager_list.size(), 50u);
  EXPECT_EQ(spawner->villagerCarLimit, 10);
  EXPECT_TRUE(spawner->village_pf.get()->isCoinflyToPlayer);
  EXPECT_FALSE(player->isUsingArrow);
}

TEST_F(StoryRecipes, SwarmStagesFeedOneTemplateAndFillTheMapFirst) {
  struct Case {
    int32_t drama;
    // Enemies already standing when Build returns. Drama -8 starts with none, so its check of the
    // list for enemies has nothing to visit and the count of zero is what is tested.
    size_t preSpawned;
  } cases[] = {{7, 20}, {15, 20}, {19, 15}, {-8, 0}};
  for (const auto& c : cases) {
    run->ClearGame();
    Frames(1);
    Build(c.drama);
    EXPECT_TRUE(spawner->isAutoSpwan) << c.drama;
    EXPECT_EQ(spawner->spwanLimit, 40) << c.drama;
    EXPECT_EQ(spawner->enemy_list.size(), c.preSpawned) << c.drama;
    // The chase order and its target are read from the template that the spawner feeds from, apart
    // from the enemies already placed.
    NPCScript* tpl = spawner->stageNpc.get()->Get<NPCScript>();
    EXPECT_EQ(tpl->order.get()->OrderType, NpcAiType::Chasing) << c.drama;
    EXPECT_EQ(tpl->order.get()->Target.get(), &player->object()) << c.drama;
    for (auto& n : spawner->enemy_list) EXPECT_TRUE(n.get()->GetIsEnemy()) << c.drama;
  }
}

TEST_F(StoryRecipes, HighwayStagesHandTheChaseCarToTheRoad) {
  for (int32_t drama : {5, 13, -5}) {
    run->ClearGame();
    Frames(1);
    Build(drama);
    TheHighwayScript* road = run->highway.get();
    ASSERT_NE(road, nullptr) << drama;
    // The chase car is handed over through the road's own vehicle field, so it is looked for there
    // and not in the run's vehicle list.
    platform::SceneObject* chaser = road->vehicle_pf.get();
    ASSERT_NE(chaser, nullptr) << drama;
    VehicleScript* v = chaser->Get<VehicleScript>();
    EXPECT_EQ(v->Guest.size(), 2u) << drama;
    EXPECT_EQ(Car()->carMode, VehicleMode::Highway) << drama;
    EXPECT_TRUE(Car()->object().activeSelf()) << drama;
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(StoryRecipes, NegativeDramasSetTheirActorsAndVehicles) {
  // -9: twenty random enemies, then the police waves' points.
  Build(-9);
  EXPECT_EQ(spawner->enemy_list.size(), 20u);
  EXPECT_EQ(spawner->villagerLimit, 15);
  EXPECT_EQ(spawner->villagerCarLimit, 3);
  // -7: the boss stays where the registry put it.
  run->ClearGame();
  Frames(1);
  Build(-7);
  ASSERT_EQ(spawner->boss_list.size(), 1u);
  EXPECT_EQ(spawner->boss_list[0].get()->transform().position(),
            MapDataHolder::GetInstance()->RandomStartPoint_Middle[0]->transform().position());
  // -4 and -3: the helicopter over the map's centre, the second with the player at its gun.
  for (int32_t drama : {-4, -3}) {
    run->ClearGame();
    Frames(1);
    Build(drama);
    platform::Vec3 centre = MapDataHolder::GetInstance()->MapCenter->transform().position();
    EXPECT_TRUE(Heli()->object().activeSelf()) << drama;
    // The height is added to the centre marker's own position: a centre at (0,0,0) puts the
    // helicopter at (0,15,0).
    EXPECT_EQ(Heli()->transform().position(), (centre + platform::Vec3{0, 15, 0})) << drama;
    EXPECT_EQ(Heli()->transform().localRotation(), platform::Quat::identity()) << drama;
  }
  // -6: a chase car whose trigger does not steer the arrow.
  run->ClearGame();
  Frames(1);
  Build(-6);
  ASSERT_EQ(run->trigger.size(), 1u);
  // This is the difference from dramas 4 and 11, whose triggers do set the arrow's target.
  EXPECT_FALSE(run->trigger[0].get()->isSetCarArrowTarget);
  EXPECT_EQ(run->trigger[0].get()->SpwanVehicle.get()->MaxHP, 200.0f);
  // -2: the player drives; every point's five wait hidden.
  run->ClearGame();
  Frames(1);
  EXPECT_EQ(Build(-2), 1);
  EXPECT_EQ(Car()->carMode, VehicleMode::PlayerDriving);
  for (int k = 0; k < frame->GetMissionPoint()->GetPointLength(); ++k) {
    ASSERT_EQ(Point(k)->npcTeam.size(), 5u);
    for (auto& n : Point(k)->npcTeam) EXPECT_FALSE(n.get()->object().activeSelf());
  }
}

// Drama 21 counts enemies, so finishing a stand must leave both the progress and the goal kind as
// they were.
TEST_F(StoryRecipes, AStandOutsideTheGoalKindMovesNothing) {
  EXPECT_EQ(Build(21), 25);
  // Build does not go through the run's Setup, so the test sets the stage flag itself before
  // starting the game.
  run->isStageRun = true;
  run->StartGame();
  // The callback must exist, otherwise a progress of zero would prove nothing: the stand does
  // report its finish, and the report has no effect.
  ASSERT_TRUE(Point(0)->callback_Finish);
  Point(0)->callback_Finish();
  EXPECT_EQ(run->CurrentProgress, 0.0f);
  EXPECT_EQ(frame->GetProgressType(), K::Enemy);
}

}  // namespace
}  // namespace game::testing
