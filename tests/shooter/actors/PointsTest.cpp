// Mission points, trigger points and treasure boxes: arrow targets, the
// scripted sequence, timer timing, spawners under their caps, checkpoint
// chains and box pick-ups.
#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/MoiveScript.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/RunFixture.h"
#include "shooter/scenarios/FixedStory.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace game::testing {
namespace {

using K = UserKey::StageProgressType;
using platform::SceneObject;
using platform::Vec3;

// Points are driven by calling their overlap handlers directly with a collider that stands for the
// player, so nothing has to move through the scene. Goals and wins need more: a fixed story set up
// through Begin.
class PointsTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    frame = &SceneObject::Create("Drama").Add<StageDramaScript>();
    GameLanguageManager::languageMap[11200002] = "Second story";
    GameLanguageManager::languageMap[11500002] = "Beat them";
    GameLanguageManager::languageMap[13000001] = "Kill <Target>";
    GameLanguageManager::languageMap[13000007] = "Checkpoints: <Target>";
    // The collider that the points ignore in a later test differs from this one only in its
    // object's name, so renaming the object would break the overlap tests.
    auto& p = SceneObject::Create("PlayerBody");
    playerBox = &p.Add<platform::BoxCollider>();
    Frames(1);
  }
  TriggerPointScript& Point(const char* name, Vec3 at = {}) {
    auto& o = SceneObject::Create(name);
    o.transform().SetPosition(at);
    return o.Add<TriggerPointScript>();
  }
  // A story stage with this goal and target, set up (not started).
  void Begin(UserKey::StageProgressType::Value goal, int32_t target) {
    // The scenario has to be in place before Setup, which builds the stage from it.
    auto story = std::make_shared<FixedStory>(*frame);
    story->goal = goal;
    story->target = target;
    FPSGameCanter::UseScenario(story);
    run->Setup(4, 1, false);
    // An assertion inside a helper leaves only the helper; the calling test carries on after a
    // failure here.
    ASSERT_FALSE(run->isWin);
  }
  NPCScript& Npc(const char* name) { return SceneObject::Create(name).Add<NPCScript>(); }

  StageDramaScript* frame = nullptr;
  platform::BoxCollider* playerBox = nullptr;
};

TEST_F(PointsTest, ClosestArrowTargetPrefersLiveAndEarlierPoints) {
  auto& mp = SceneObject::Create("Mission").Add<MissionPointScript>();
  // With no targets entered the answer is null, so callers have to check it.
  EXPECT_EQ(mp.GetClosestPoint({}), nullptr);
  auto& a = Point("A", {10, 0, 0});
  auto& b = Point("B", {-10, 0, 0});
  auto& c = Point("C", {3, 0, 0});
  // The distances from the origin are 10, 10 and 3, which gives a clear winner first and a tie
  // once C is dead.
  mp.ArrowTarget = {a, b, c};
  EXPECT_EQ(mp.GetClosestPoint({}), &c.object());
  c.isAlive = false;
  EXPECT_EQ(mp.GetClosestPoint({}), &a.object());  // equal distances keep the earlier
  a.isAlive = b.isAlive = false;
  EXPECT_EQ(mp.GetClosestPoint({}), &a.object());  // none alive: the first
}

TEST_F(PointsTest, SequenceTwentyEightWaitsForKillsThenAnEnemy) {
  auto& mo = SceneObject::Create("Mission");
  auto& mp = mo.Add<MissionPointScript>();
  auto& p0 = Point("P0");
  auto& p1 = Point("P1");
  auto& on = SceneObject::Create("On");
  auto& off = SceneObject::Create("Off");
  on.SetActive(false);
  // Reaching the next step flips both items: the hidden one appears and the shown one goes away.
  p1.DummyItem = {on, off};
  mp.triggerPoint = {p0, p1};
  auto& seq = mo.Add<MoiveScript>();
  seq.MissionId = 28;
  // The number of villager kills that step 0 waits for.
  seq.the_integer = {30};
  seq.progress = {0};
  seq.mission = mp;
  mp.moive = seq;
  Begin(K::Moive, 1);
  // The frame passes progress on to the sequence, so both links must be set before the run starts
  // and reports come in.
  frame->missionPoint = mp;
  frame->moive = seq;
  run->StartGame();
  // Five reports of 5 make 25, just short of 30; the sixth one, after the ignored enemy, completes
  // the step.
  for (int i = 0; i < 5; ++i) frame->AddProgress(K::KillVillager, 5);
  frame->AddProgress(K::Enemy, 1);  // ignored during step 0
  EXPECT_EQ(seq.stage, 0);
  frame->AddProgress(K::KillVillager, 5);
  EXPECT_EQ(seq.stage, 1);
  EXPECT_TRUE(on.activeSelf());
  EXPECT_FALSE(off.activeSelf());
  frame->AddProgress(K::Enemy, 1);
  EXPECT_EQ(seq.stage, 2);
  EXPECT_FALSE(run->isWin);
  EXPECT_FLOAT_EQ(platform::Time::scale, 0.5f);
  // Three scaled seconds at half speed last 6 and the other two last 2, so the sequence ends after
  // about 8 of the 12 seconds waited.
  Seconds(12.0f);  // 5 scaled seconds, the first 3 at half speed
  EXPECT_FLOAT_EQ(platform::Time::scale, 1.0f);
  EXPECT_TRUE(run->isWin);
}

TEST_F(PointsTest, OtherSequencesIgnoreReports) {
  auto& seq = SceneObject::Create("Seq").Add<MoiveScript>();
  seq.MissionId = 27;
  seq.the_integer = {5};
  seq.progress = {0};
  // A report of 30 is well over the target of 5, so any counting under this mission id would show
  // at once.
  seq.AddProgress(K::KillVillager, 30);
  EXPECT_EQ(seq.stage, 0);
  EXPECT_EQ(seq.progress[0], 0);
}

TEST_F(PointsTest, TimerPointRestartsOnReentryAndCompletesOnce) {
  auto& tp = Point("Timer");
  int calls = 0;
  tp.SetTimeAction([&] { ++calls; }, "Hold", 5);
  auto& tips = SceneObject::Create("Tips");
  auto& wall = SceneObject::Create("Wall");
  auto& model = SceneObject::Create("Model");
  tp.MissionTips = tips;
  tp.WallSquare = wall;
  tp.TheBox = {model};
  tp.OnOverlapBegin(*playerBox);
  Seconds(3);
  tp.OnOverlapEnd(*playerBox);
  // Six seconds have passed since the first entry, more than the 5 required, but leaving the point
  // stopped the clock.
  Seconds(3);
  EXPECT_EQ(calls, 0);
  tp.OnOverlapBegin(*playerBox);
  Seconds(4);
  EXPECT_EQ(calls, 0);  // the clock restarted from 5
  EXPECT_GT(tp.getTimer, 0.0f);
  Seconds(1.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tp.GetIsAlive());
  EXPECT_FALSE(tips.activeSelf());
  EXPECT_FALSE(wall.activeSelf());
  EXPECT_FALSE(model.activeSelf());
  tp.OnOverlapEnd(*playerBox);
  tp.OnOverlapBegin(*playerBox);
  // A completed point stays dead: entering again and waiting past the full time must not run the
  // action a second time.
  Seconds(6);
  EXPECT_EQ(calls, 1);
  // The new action adds 10 where the old one added 1, so a total of 11 shows that the new one ran
  // once and the old one not again.
  tp.SetTimeAction([&] { calls += 10; }, "Again", 1);  // live again
  tp.OnOverlapBegin(*playerBox);
  Seconds(1.1f);
  EXPECT_EQ(calls, 11);
}

TEST_F(PointsTest, StablePointAndOtherObjectsDoNothing) {
  auto& tp = Point("Stable");
  auto& other = SceneObject::Create("Enemy_box").Add<platform::BoxCollider>();
  tp.SetTimeAction(nullptr, "x", 1);
  tp.OnOverlapBegin(other);
  EXPECT_FALSE(tp.timming);
  // This point never gets an action, so even the player's own collider must not start a timer on
  // it.
  auto& stable = Point("Stable2");
  stable.OnOverlapBegin(*playerBox);
  Seconds(1);
  EXPECT_TRUE(stable.GetIsAlive());
  EXPECT_FALSE(stable.timming);
}

TEST_F(PointsTest, SoldierSpawnerStaysUnderItsLimit) {
  auto& tp = Point("Spawn");
  auto& tpl = Npc("SpawnTemplate");
  tpl.object().SetActive(false);
  // An interval of 2 seconds and a limit of 4, with batches of 3 set below.
  tp.SetSpwanMan(tpl, 2, 4, {5, 7, 5});
  tp.SetNumbOfSpwan(3);
  tp.SetSpwawnAtStart(true);
  tp.StartGame();
  Seconds(1.9f);
  EXPECT_EQ(tp.GetNpc().size(), 0u);
  Seconds(0.2f);
  ASSERT_EQ(tp.GetNpc().size(), 3u);
  auto* first = tp.GetNpc()[0].get();
  // The 7 passed as the middle value does not lift the soldier; copies are placed at height 0.
  EXPECT_EQ(first->transform().position().y, 0.0f);
  EXPECT_TRUE(first->isStartGame);
  EXPECT_EQ(first->SpwanCenter.get(), &tp);
  Seconds(2);
  // The second batch is cut from 3 to 1, because 3 + 1 already reaches the limit of 4.
  EXPECT_EQ(tp.GetNpc().size(), 4u);
  Seconds(2);
  EXPECT_EQ(tp.spwanedAmount, 4);
  // The limit looks at spwanedAmount and not at the list. Giving back one place lets one more copy
  // come, while the list keeps its old entries and grows to 5.
  tp.ReduceSpwan(1);
  Seconds(2);
  EXPECT_EQ(tp.GetNpc().size(), 5u);
  tp.EndGame();
  Seconds(4);
  EXPECT_EQ(tp.GetNpc().size(), 5u);
  EXPECT_EQ(first->npcStatue, NpcStatue::Idling);
}

TEST_F(PointsTest, ArenaCarSpawnerUpgradesEachCopy) {
  auto& tp = Point("CarSpawn");
  auto& veh = SceneObject::Create("CarTemplate").Add<VehicleScript>();
  tp.SetSpwanCar(veh, 1, 3, {0, 4, 0});
  tp.ArenaCarUpgrade();
  tp.SetCarArrowTarget();
  tp.SetSpwawnAtStart(true);
  tp.StartGame();
  Seconds(3.1f);
  ASSERT_EQ(tp.GetVehicle().size(), 3u);
  // Every copy is 20 stronger than the one before, so the upgrade builds up from copy to copy.
  const float hp[] = {220, 240, 260};
  for (size_t i = 0; i < 3; ++i) {
    auto* v = tp.GetVehicle()[i].get();
    EXPECT_FLOAT_EQ(v->MaxHP, hp[i]);
    EXPECT_TRUE(v->isEnemy);
    EXPECT_TRUE(v->isStarted);
    EXPECT_EQ(v->home_Trigger.get(), &tp);
  }
  // The test never switches the template off, so the spawner has to do it, or the original would
  // stand among its copies.
  EXPECT_FALSE(veh.object().activeSelf());
  // The arrow moves on with every new car and ends on the last one.
  EXPECT_EQ(player->ArrowTarget.get(), &tp.GetVehicle()[2].get()->object());
  Seconds(2);
  EXPECT_EQ(tp.GetVehicle().size(), 3u);  // at its limit
}

TEST_F(PointsTest, CheckpointChainOpensTheNextAndCountsTheLast) {
  auto& mp = SceneObject::Create("Mission").Add<MissionPointScript>();
  auto& a = Point("A");
  auto& b = Point("B");
  a.poinType = b.poinType = PointType::checkPoint_ClearMan;
  a.NextPoint = b;
  b.isLastPoint = true;
  auto& bWall = SceneObject::Create("BWall");
  bWall.SetActive(false);
  b.WallSquare = bWall;
  auto& aWall = SceneObject::Create("AWall");
  a.WallSquare = aWall;
  auto& n1 = Npc("n1");
  auto& n2 = Npc("n2");
  auto& m1 = Npc("m1");
  mp.triggerPoint = {a, b};
  // The first argument is a position in triggerPoint, so that list has to be filled before the
  // teams are entered.
  mp.InputNpc(0, {n1, n2}, false);
  mp.InputNpc(1, {m1}, false);
  EXPECT_EQ(n1.PointBelong.get(), &a);
  EXPECT_FALSE(n1.object().activeSelf());
  Begin(K::ClearTriggerPoint, 1);
  frame->missionPoint = mp;
  run->StartGame();
  EXPECT_TRUE(n1.object().activeSelf());  // the first point's team shows at start
  EXPECT_FALSE(n1.isStartGame);             // checkpoints start their team on entry
  a.OnOverlapBegin(*playerBox);
  EXPECT_TRUE(n1.isStartGame);
  // NpcDie is only the report of a death, so the flag is cleared by hand first, as the point
  // counts who is still alive.
  n1.isAlive = false;
  a.NpcDie(n1);
  EXPECT_FALSE(m1.object().activeSelf());
  n2.isAlive = false;
  a.NpcDie(n2);
  EXPECT_TRUE(m1.object().activeSelf());
  EXPECT_TRUE(bWall.activeSelf());
  // The next team and its wall appear as soon as the last soldier falls, but the step to the next
  // point, the arrow and the removal of the old wall follow about 3 seconds later.
  EXPECT_EQ(mp.subTarget, 0);
  Seconds(3.1f);
  EXPECT_EQ(mp.subTarget, 1);
  EXPECT_FALSE(aWall.activeSelf());
  EXPECT_EQ(player->ArrowTarget.get(), &b.object());
  EXPECT_FALSE(run->isWin);
  m1.isAlive = false;
  b.NpcDie(m1);
  // The target of 1 is met by the point marked as last; clearing A before it did not count towards
  // the win.
  EXPECT_TRUE(run->isWin);
}

TEST_F(PointsTest, CarStopPointUsesEveryBoxOrItsOwn) {
  auto& tp = Point("Car");
  auto& stop = SceneObject::Create("Stop");
  tp.CarStopPoint = stop;
  auto& own = tp.object().Add<platform::BoxCollider>();
  (void)own;
  tp.RandomCarStopPoint();
  // With no boxes listed the point uses its own collider, which reaches half a metre to either
  // side of the origin.
  EXPECT_LE(std::abs(stop.transform().position().x), 0.5f);
  bool used[3] = {};
  for (int i = 0; i < 3; ++i) {
    auto& o = SceneObject::Create("Box" + std::to_string(i));
    o.transform().SetPosition({100.0f * static_cast<float>(i + 1), 0, 0});
    tp.carStopBox.emplace_back(o.Add<platform::BoxCollider>());
  }
  // If the boxes are equally likely, the chance that a given one is missed in 60 draws is about 3
  // in 100 billion, so the test is not flaky.
  for (int k = 0; k < 60; ++k) {
    tp.RandomCarStopPoint();
    // Turns a position back into a box number: x = 200.3 rounds to 2 and gives index 1. A stop in
    // the point's own box near 0 would give -1 and fail, which shows that listed boxes replace it.
    int which = static_cast<int>(std::lround(stop.transform().position().x / 100.0f)) - 1;
    ASSERT_GE(which, 0);
    ASSERT_LT(which, 3);
    used[which] = true;
  }
  EXPECT_TRUE(used[0] && used[1] && used[2]);
}

TEST_F(PointsTest, TreasureBoxCountsOnceAndOnlyInAStartedRun) {
  // Setup(2) looks for the template with this number, so it must be registered first; nothing is
  // registered for 99 below, and that box stays without a model.
  platform::Assets::RegisterTemplate("Prefabs/Velk/Box/ItemBox_2", [](SceneObject& r) { r.SetName("ItemBox_2"); });
  auto& early = SceneObject::Create("TreasureBox_early").Add<TreasureBoxScript>();
  early.object().Add<platform::BoxCollider>();
  early.Setup(2);
  ASSERT_NE(early.theBox.get(), nullptr);
  Begin(K::Enemy, 5);
  // Leaving a box before the run has started must add no progress.
  early.Exit();
  EXPECT_EQ(run->CurrentProgress, 0.0f);
  run->StartGame();
  auto& box = SceneObject::Create("TreasureBox").Add<TreasureBoxScript>();
  auto& coll = box.object().Add<platform::BoxCollider>();
  box.boxColl = coll;
  box.Exit();
  box.Exit();
  EXPECT_EQ(run->CurrentProgress, 1.0f);  // goal Enemy: boxes count regardless
  // The collider goes off with the first pick-up, although the object itself stays for a moment
  // and is gone 0.7 seconds later.
  EXPECT_FALSE(coll.enabled());
  platform::Ref<SceneObject> gone(box.object());
  Seconds(0.7f);
  EXPECT_EQ(gone.get(), nullptr);
  auto& missing = SceneObject::Create("TreasureBox_missing").Add<TreasureBoxScript>();
  missing.Setup(99);
  EXPECT_EQ(missing.theBox.get(), nullptr);
}

TEST_F(PointsTest, MapPointsComeFromTheMapsNodesAndBoxes) {
  auto& holder = SceneObject::Create("Map").Add<MapDataHolder>();
  EXPECT_EQ(MapDataHolder::GetInstance().get(), &holder);
  // With no points entered the holder answers with the origin instead of failing.
  EXPECT_EQ(holder.GetRandomMiddleStartPoint(), Vec3{});
  auto& e = SceneObject::Create("Edge");
  e.transform().SetPosition({40, 0, 2});
  holder.RandomStartPoint_Edge = {e};
  holder.edgeStartPoints = {{1, 1, 1}};  // plain points yield to the map's nodes
  EXPECT_EQ(holder.GetRandomEdgeStartPoint(), (Vec3{40, 0, 2}));
  auto& g = SceneObject::Create("Gen");
  g.transform().SetPosition({100, 5, 0});
  // The box is 10 by 20 m around (100, 5, 0), which gives x from 95 to 105 and z from -10 to 10.
  // Its height is ignored, and the points are put at y 0.
  auto& box = platform::Physics::AddBox(g, {.size = {10, 4, 20}, .isTrigger = true});
  holder.GenPoint = {box};
  for (int i = 0; i < 50; ++i) {
    Vec3 p = holder.GetRandomGenPoint();
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_GE(p.x, 95.0f);
    EXPECT_LE(p.x, 105.0f);
    EXPECT_GE(p.z, -10.0f);
    EXPECT_LE(p.z, 10.0f);
  }
}

}  // namespace
}  // namespace game::testing
