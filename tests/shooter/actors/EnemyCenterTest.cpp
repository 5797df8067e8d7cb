// The stage actor registry: index handles, spawner caps, waves, the arena's
// strength steps and the area queries.
#include "shooter/actors/EnemyCenter.h"

#include <gtest/gtest.h>

#include "city/world/RespawningPointManager.h"
#include "platform/core/Assets.h"
#include "shooter/actors/BossController.h"
#include "shooter/run/RunFixture.h"

namespace game::testing {
namespace {

using platform::SceneObject;

// The fixture wires the spawner by hand with inactive soldier and car templates, an order paper, a
// single respawn point and a separate stage soldier. RunTest::SetUp has to run first, because it
// provides the spawner that everything here hangs on.
class Registry : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& tpl = SceneObject::Create("Soldier", &spawner->object());
    tpl.Add<NPCScript>();
    tpl.SetActive(false);
    spawner->EnemyChar_NPC = tpl;
    auto& veh = SceneObject::Create("Car", &spawner->object());
    veh.Add<VehicleScript>();
    veh.SetActive(false);
    spawner->Vehicle_pf = veh;
    spawner->OrderPaper = SceneObject::Create("Order", &spawner->object()).Add<NPCorder>();
    auto& points = SceneObject::Create("Respawn").Add<RespawningPointManager>();
    auto& p = SceneObject::Create("R1");
    // The height of 3 is deliberate: the police wave keeps it, while the stage spawner is expected
    // to put its copies at y 0.
    p.transform().SetPosition({20, 3, 0});
    points.respawningPoints = {p};
    auto& stage = SceneObject::Create("StageNpc");
    stage.Add<NPCScript>();
    stage.SetActive(false);
    stageNpc = &stage;
  }
  // Takes the wanted total, not the number to add, and does not return if CreateNPC stops adding
  // entries before that total is reached.
  void Fill(size_t n) {
    while (spawner->enemy_list.size() < n) spawner->CreateNPC();
  }
  SceneObject* stageNpc = nullptr;
};

TEST_F(Registry, HandlesAreListPositions) {
  EXPECT_EQ(spawner->CreateNPC(), 0);
  EXPECT_EQ(spawner->CreateNPC(), 1);
  NPCScript* second = spawner->GetNPC(1);
  EXPECT_TRUE(second->GetIsEnemy());
  EXPECT_NE(second->object().name().find("_enemy"), std::string::npos);
  EXPECT_TRUE(second->object().activeSelf());
  EXPECT_FALSE(spawner->EnemyChar_NPC->activeSelf());
  // Removing entry 0 moves the later entries down, so the soldier created as handle 1 now answers
  // to 0. A handle kept across a removal may therefore name another soldier.
  spawner->RemoveEnemy(*spawner->GetNPC(0));
  EXPECT_EQ(spawner->GetNPC(0), second);
  // Vehicles are numbered in their own list, so the first one is 0 although soldiers were created
  // before it.
  EXPECT_EQ(spawner->CreateVehicle(), 0);
  EXPECT_TRUE(spawner->GetVehicle(0)->isEnemy);
  spawner->LocalNPC(0, {3, 0, 4});
  EXPECT_EQ(second->transform().position(), (platform::Vec3{3, 0, 4}));
}

TEST_F(Registry, SpawnersStopAtOneHundredButThePoliceWaveDoesNot) {
  run->Setup(4, 1, false);
  // The list starts exactly at the cap, so one extra copy from either spawner call below would
  // show in its size.
  Fill(100);
  spawner->SetSpwanNPC(*stageNpc, 1, 40);
  spawner->SetPreSpwanAutoNPC(3);
  EXPECT_EQ(spawner->enemy_list.size(), 100u);
  run->StartGame();
  spawner->SetEnemyAction(2);
  // The stage spawner was given an interval of 1 second, so 2.1 seconds cover two attempts, and
  // both must add nothing.
  Seconds(2.1f);
  EXPECT_EQ(spawner->enemy_list.size(), 100u);
  spawner->SetEnemyAction(0);
  // The wave adds its soldier to a list that already holds 100, which gives 101.
  Seconds(5.1f);
  EXPECT_EQ(spawner->enemy_list.size(), 101u);
  NPCScript* police = spawner->enemy_list.back().get();
  EXPECT_EQ(police->health_Max, 40.0f);
  EXPECT_EQ(police->detectRadius, 40.0f);
  EXPECT_EQ(police->transform().position(), (platform::Vec3{20, 3, 0}));  // height kept, no warp
  ASSERT_NE(police->order.get(), nullptr);
  EXPECT_EQ(police->order->OrderType, NpcAiType::Tower);
}

TEST_F(Registry, EdgeSpawnerPlacesOnTheGroundAndStartsItsCopies) {
  run->Setup(4, 1, false);
  spawner->SetSpwanNPC(*stageNpc, 1, 40);
  run->StartGame();
  // With a 1 second interval the copies come at 1 and 2 seconds; the extra 0.05 keeps the second
  // one clear of the boundary.
  Seconds(2.05f);
  ASSERT_EQ(spawner->enemy_list.size(), 2u);
  NPCScript* n = spawner->enemy_list[0].get();
  EXPECT_EQ(n->transform().position(), (platform::Vec3{20, 0, 0}));
  EXPECT_TRUE(n->isStartGame);
  EXPECT_TRUE(n->GetIsEnemy());
  run->EndGame();
  // Two more seconds would have brought two more copies had the spawner survived EndGame.
  Seconds(2);
  EXPECT_EQ(spawner->enemy_list.size(), 2u);
  EXPECT_FALSE(spawner->isAutoSpwan);
}

TEST_F(Registry, WaveTypesArmTheirTimersOnly) {
  // Seeded with a non-zero value so that the reset done by SetEnemyAction can be seen; the same is
  // done with 2 further down.
  spawner->floor = 5;
  spawner->SetEnemyAction(1);
  EXPECT_EQ(spawner->floor, 0);
  EXPECT_EQ(spawner->spwanPoint.size(), 1u);
  EXPECT_FALSE(spawner->IsScheduled(EnemyCenter::kPoliceWave));
  EXPECT_FALSE(spawner->IsScheduled(EnemyCenter::kZombieWave));
  spawner->SetEnemyAction(0);
  EXPECT_TRUE(spawner->IsScheduled(EnemyCenter::kPoliceWave));
  spawner->floor = 2;
  spawner->SetEnemyAction(3);
  EXPECT_EQ(spawner->floor, 0);
  // Type 0 armed this timer just before, so type 3 has to cancel it and not merely leave it
  // unarmed.
  EXPECT_FALSE(spawner->IsScheduled(EnemyCenter::kPoliceWave));
}

TEST_F(Registry, ArenaStepsRaiseTheTemplateAndRestart) {
  spawner->SetSpwanNPC(*stageNpc, 1, 40);
  spawner->ArenaNPCUpgrade();
  // Three steps fit into 30.05 seconds, one every 10 seconds, and they change the template itself,
  // so copies made later are stronger too.
  Seconds(30.05f);
  EXPECT_EQ(spawner->arena_upgradeTime, 3);
  EXPECT_FLOAT_EQ(stageNpc->Get<NPCScript>()->health_Max, 13.0f);
  spawner->ArenaNPCUpgrade();
  EXPECT_EQ(spawner->arena_upgradeTime, 0);
  Seconds(10.05f);
  // One step after the restart gives 11 and not 14: the second call goes back to the starting
  // health instead of building on the 13 reached before.
  EXPECT_FLOAT_EQ(stageNpc->Get<NPCScript>()->health_Max, 11.0f);
}

TEST_F(Registry, AreaQueriesTakeAlliesAndCrewsButOnlyTheLiving) {
  NPCScript* enemy = spawner->GetNPC(spawner->CreateNPC());
  NPCScript* ally = spawner->GetNPC(spawner->CreateNPC());
  // CreateNPC made this soldier an enemy; clearing the flag leaves it in enemy_list, so the area
  // query has to accept it by life and distance alone.
  ally->isEnemy = false;
  NPCScript* far = spawner->GetNPC(spawner->CreateNPC());
  far->transform().SetPosition({50, 0, 0});
  NPCScript* dead = spawner->GetNPC(spawner->CreateNPC());
  dead->isAlive = false;
  VehicleScript* car = spawner->GetVehicle(spawner->CreateVehicle());
  // The driver is not created through the spawner, so the queries can reach it only by way of the
  // car.
  auto& driver = SceneObject::Create("Driver").Add<NPCScript>();
  driver.isEnemy = true;
  car->Driver = driver;
  auto near = spawner->FindAliveEnemy({0, 0, 0}, 10);
  // Listed soldiers come first, in list order, and crews follow. The one at 50 m is outside the
  // radius of 10, and the dead one is skipped.
  ASSERT_EQ(near.size(), 3u);
  EXPECT_EQ(near[0].get(), enemy);
  EXPECT_EQ(near[1].get(), ally);
  EXPECT_EQ(near[2].get(), &driver);
  EXPECT_EQ(spawner->FindAliveVehicle({0, 0, 0}, 10).size(), 1u);
  EXPECT_EQ(spawner->GetAliveEnemyList().size(), 3u);  // enemy, far and the driver
  EXPECT_EQ(spawner->GetAliveCarList().size(), 1u);
  // A dead car takes its driver out of the result, although the driver's own isAlive is untouched:
  // 3 becomes 2.
  car->isAlive = false;
  EXPECT_EQ(spawner->FindAliveEnemy({0, 0, 0}, 10).size(), 2u);
}

TEST_F(Registry, ClearsDestroyActorsAndTheSecondKeepsCivilians) {
  spawner->CreateNPC();
  spawner->CreateVehicle();
  spawner->SetSpwanNPC(*stageNpc, 1, 40);
  spawner->StartGame();
  // The reference is taken before the clear, because it reads null once the object is gone, where
  // a plain pointer would dangle.
  platform::Ref<SceneObject> npc(spawner->GetNPC(0)->object());
  spawner->ClearGameII();
  Frames(1);
  EXPECT_EQ(npc.get(), nullptr);
  EXPECT_TRUE(spawner->enemy_list.empty());
  EXPECT_TRUE(spawner->vehicle_list.empty());
  EXPECT_EQ(spawner->stageNpc.get(), nullptr);
  EXPECT_TRUE(spawner->hasCivilians);
  spawner->ClearGame();
  EXPECT_FALSE(spawner->hasCivilians);
}

// A boss that counts what the registry asks of it.
struct CountingBoss : BossController {
  int starts = 0, stops = 0;
  void StartAI() override { ++starts; }
  void Stop() override { ++stops; }
};

TEST_F(Registry, TheRegistryStartsAndStopsItsBossesWithTheStage) {
  // The last part of the path is the name handed to MakeBoss, and the template must be registered
  // before that call.
  platform::Assets::RegisterTemplate("Prefabs/Velk/Boss/Counting", [](SceneObject& root) { root.Add<CountingBoss>(); });
  SceneObject* made = spawner->MakeBoss("Counting");
  ASSERT_NE(made, nullptr);
  auto* boss = made->Get<CountingBoss>();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(spawner->GetTheBossList().size(), 1u);
  spawner->StartGame();
  EXPECT_EQ(boss->starts, 1);
  spawner->StopGame();
  EXPECT_EQ(boss->stops, 1);
  spawner->ClearGame();
  EXPECT_TRUE(spawner->GetTheBossList().empty());
}

// The single scene boss: a copy of BossD that replaces the one before, is
// started and stopped with the stage, found by area queries but never named
// as a target, and goes with the clear.
TEST_F(Registry, MakeBossDReplacesTheSingleBoss) {
  auto& tpl = SceneObject::Create("BossD", &spawner->object());
  tpl.Add<CountingBoss>();
  tpl.SetActive(false);
  spawner->BossD = tpl;
  spawner->MakeBossD();
  // The cast gives null both for no boss and for a boss of another type, so the assertion below
  // covers both.
  auto* first = dynamic_cast<CountingBoss*>(spawner->GetTheBoss());
  ASSERT_NE(first, nullptr);
  EXPECT_NE(&first->object(), &tpl);
  EXPECT_TRUE(first->object().activeSelf());
  EXPECT_EQ(first->object().transform().parent(), &spawner->transform());
  platform::Ref<SceneObject> replaced(first->object());
  spawner->MakeBossD();
  auto* second = dynamic_cast<CountingBoss*>(spawner->GetTheBoss());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  Frames(1);
  EXPECT_EQ(replaced.get(), nullptr);
  // MakeBossD keeps its boss apart from the list that MakeBoss fills.
  EXPECT_TRUE(spawner->GetTheBossList().empty());
  const platform::Vec3 at = second->object().transform().position();
  EXPECT_EQ(spawner->FindAliveBoss(at, 1).size(), 1u);
  EXPECT_TRUE(spawner->GetAliveBossList().empty());
  spawner->StartGame();
  EXPECT_EQ(second->starts, 1);
  spawner->StopGame();
  EXPECT_EQ(second->stops, 1);
  platform::Ref<SceneObject> kept(second->object());
  spawner->ClearGame();
  Frames(1);
  EXPECT_EQ(kept.get(), nullptr);
}

// A scene without the template is a wiring error: logged, and no boss.
TEST_F(Registry, MakeBossDWithoutTemplateLogsAndMakesNothing) {
  // The log is emptied first, so the message found below must come from this call.
  platform::Log::Clear();
  spawner->MakeBossD();
  EXPECT_EQ(spawner->GetTheBoss(), nullptr);
  EXPECT_TRUE(platform::Log::Contains("no BossD template"));
}

}  // namespace
}  // namespace game::testing
