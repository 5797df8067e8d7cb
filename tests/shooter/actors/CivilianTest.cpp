// Civilians on foot and in cars: the registry's crowd and its refill, the
// alert by career, the call for help, escape, death with its progress and
// coins, the cars' trips and exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "city/world/HumanBodyNode.h"
#include "platform/nav/NavMesh.h"
#include "shooter/actors/ActorFixture.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/TheCoinScript.h"
#include "world/StageGrounds.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Scene for the civilian tests: a coin template for drops, a movable player body, and helpers that
// build civilians either for the registry to copy or already started.
class CivilianTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    auto& coinPf = SceneObject::Create("CoinTemplate");
    coinPf.Add<TheCoinScript>();
    coinPf.SetActive(false);
    coins->Coin_pf = coinPf;
    player->MoveBody = SceneObject::Create("PlayerBody");
  }
  // The 10 is the hp and the 3 the damage, and later tests count on them: hits of 4 and 6 kill
  // exactly, and a gunman's bullet carries 3. No coins drop unless a test sets them.
  VillagerScript& Template() {
    auto& v = Copy<VillagerScript>(content::kVillagerTemplate);
    v.SetStatus(10, 3, 12, 2);
    v.SetDropCoin(1, 0, false);
    return v;
  }
  VillagerCarScript& CarTemplate() {
    auto& c = Copy<VillagerCarScript>(content::kVillagerCarTemplate);
    c.SetStatus(50);
    c.SetDropCoin(0, 0, false);
    return c;
  }
  // One civilian of `mode`, set up and started at `at`, in the registry.
  VillagerScript& Walker(VillagerMode mode, Vec3 at) {
    auto& v = Template();
    v.transform().SetPosition(at);
    // The agent keeps a position of its own, so it is warped along with the transform. The mode is
    // set after Setup and before StartGame, and the list entry is made by hand because SetVillager
    // is not involved.
    v.agent->Warp(at);
    v.Setup();
    v.mode = mode;
    v.StartGame();
    spawner->villager_list.emplace_back(v);
    return v;
  }
  // The first stage ground, walkable, with its point holder.
  void Ground() {
    content::RegisterStageGrounds();
    run->CreateCity(1);
    ASSERT_TRUE(platform::NavMesh::built());
    // Fetched after CreateCity, so tests that change points after Ground() work on the holder now
    // in force.
    holder = MapDataHolder::GetInstance().get();
    Frames(2);
  }
  void PlayerAt(Vec3 p) {
    player->MoveBody->transform().SetPosition(p);
  }
  size_t Coins() const { return coins->coin_list.size(); }
  // Mesh points sit a little above the ground: compare across only.
  static float Flat(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return Vec3::Distance(a, b);
  }
};

TEST_F(CivilianTest, TheRegistryKeepsTheCrowdAtItsLimit) {
  // One spawn point and one edge point, so the exact position tells where a civilian came from:
  // the first crowd from genPoints, the refill from the edge.
  holder->genPoints = {{5, 0, 5}};
  holder->edgeStartPoints = {{60, 0, 0}};
  VillagerScript& tpl = Template();
  spawner->SetVillager(3, tpl);
  EXPECT_FALSE(tpl.object().activeSelf());
  ASSERT_EQ(spawner->villager_list.size(), 3u);
  for (auto& r : spawner->villager_list) {
    VillagerScript& v = *r;
    EXPECT_TRUE(v.GetIsAlive());
    EXPECT_FALSE(v.isStarted);
    EXPECT_TRUE(v.object().activeSelf());
    // Bullets route by name, and this part of it makes a civilian a target.
    EXPECT_NE(v.object().name().find("_enemy"), std::string::npos);
    EXPECT_EQ(v.transform().position(), (Vec3{5, 0, 5}));
    EXPECT_GE(v.outLookIndex, 1);
    EXPECT_LE(v.outLookIndex, VillagerScript::kLooks);
  }
  spawner->StartGame();
  for (auto& r : spawner->villager_list) EXPECT_TRUE(r->isStarted);
  EXPECT_EQ(spawner->FindAliveVillager({5, 0, 5}, 1).size(), 3u);
  // The Ref turns null once the object is destroyed, which a plain reference could not show.
  platform::Ref<VillagerScript> dead(*spawner->villager_list[0]);
  dead->BeingHit(100);
  // The search drops the dead civilian at once, while its list entry stays for about 5 s (there at
  // 4.9, gone at 5.1) and holds its place against the refill.
  EXPECT_EQ(spawner->FindAliveVillager({5, 0, 5}, 1).size(), 2u);
  Seconds(4.9f);
  EXPECT_EQ(spawner->villager_list.size(), 3u);  // the dead one still counts
  Seconds(0.2f);
  EXPECT_EQ(dead.get(), nullptr);
  EXPECT_EQ(spawner->villager_list.size(), 2u);
  Seconds(2.0f);
  ASSERT_EQ(spawner->villager_list.size(), 3u);  // refilled from the edge, started
  VillagerScript& fresh = *spawner->villager_list.back();
  EXPECT_EQ(fresh.transform().position(), (Vec3{60, 0, 0}));
  EXPECT_TRUE(fresh.isStarted);
  Seconds(4.0f);
  EXPECT_EQ(spawner->villager_list.size(), 3u);  // never above the limit
  // ClearGameII leaves the crowd and the refill timer in place; ClearGame ends both and destroys
  // the template as well. The Ref to the template is therefore taken before that second call.
  spawner->ClearGameII();
  EXPECT_EQ(spawner->villager_list.size(), 3u);
  EXPECT_TRUE(spawner->IsScheduled(EnemyCenter::kVillagerSpawn));
  platform::Ref<SceneObject> tplRef(tpl.object());
  spawner->ClearGame();
  Frames(1);
  EXPECT_TRUE(spawner->villager_list.empty());
  EXPECT_FALSE(spawner->haveVillager);
  EXPECT_FALSE(spawner->IsScheduled(EnemyCenter::kVillagerSpawn));
  EXPECT_EQ(tplRef.get(), nullptr);
}

TEST_F(CivilianTest, StartingTheCrowdStartsEachCivilianAndArmsTheRefill) {
  holder->genPoints = {{5, 0, 5}};
  spawner->SetVillager(2, Template());
  // Copying the crowd does not arm the refill; that is left to the start.
  EXPECT_FALSE(spawner->IsScheduled(EnemyCenter::kVillagerSpawn));
  spawner->StartVillager();
  for (auto& r : spawner->villager_list) EXPECT_TRUE(r->isStarted);
  EXPECT_TRUE(spawner->IsScheduled(EnemyCenter::kVillagerSpawn));
  // A stage without civilians does not start the crowd.
  spawner->ClearGame();
  Frames(1);
  spawner->StartGame();
  EXPECT_FALSE(spawner->IsScheduled(EnemyCenter::kVillagerSpawn));
}

TEST_F(CivilianTest, ALimitOfZeroArmsTheRefillButNeverSpawns) {
  spawner->SetVillager(0, Template());
  spawner->SetVillagerCar(0, CarTemplate());
  spawner->StartGame();
  EXPECT_TRUE(spawner->IsScheduled(EnemyCenter::kVillagerSpawn));
  EXPECT_TRUE(spawner->IsScheduled(EnemyCenter::kVillagerCarSpawn));
  // Long enough for the civilians' refill to come round, which the first test sees within about 2
  // s of a free place. With a limit of 0 there is no place to fill.
  Seconds(4.1f);
  EXPECT_TRUE(spawner->villager_list.empty());
  EXPECT_TRUE(spawner->villagerCar_list.empty());
}

TEST_F(CivilianTest, LooksAreStaffModelsAndTheGunShowsForAGunman) {
  holder->genPoints = {{5, 0, 5}};
  VillagerScript& tpl = Template();
  // Fixed before SetVillager, because the copies take their look from the template at that point:
  // index 4 gives Staff_4 on all three.
  tpl.FixedOutlookType = 0;
  tpl.FixedOutlookIndex = 4;
  spawner->SetVillager(3, tpl);
  for (auto& r : spawner->villager_list) {
    VillagerScript& v = *r;
    ASSERT_NE(v.HBN.get(), nullptr);
    EXPECT_EQ(v.HBN->bodyName, "Prefabs/Character/Enemy/Staff_4");
    platform::MeshRenderer* gun = v.HBN->slot(HumanEquipmentType::Hand_Gun);
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->object().activeSelf());
    EXPECT_FALSE(v.CQWeapon->activeSelf());
    EXPECT_EQ(v.CQWeapon->transform().parent(), gun->transform().parent());  // in the hand
    EXPECT_EQ(v.CQWeapon->transform().localPosition(), (Vec3{0, 0.8f, 0.171f}));
  }
  VillagerScript& gunman = *spawner->villager_list[0];
  gunman.mode = VillagerMode::Black_Guy;
  // A hit of 1 leaves 9 of the 10 hp; the alert that follows is what brings out the gunman's
  // weapon.
  gunman.BeingHit(1);
  EXPECT_TRUE(gunman.HBN->slot(HumanEquipmentType::Hand_Gun)->object().activeSelf());
  // An armed template shows the gun from the start; drawn looks run 1 to 8.
  VillagerScript& armed = Template();
  armed.SetHaveGun();
  armed.SetRandomOutLook();
  EXPECT_TRUE(armed.HBN->slot(HumanEquipmentType::Hand_Gun)->object().activeSelf());
  EXPECT_EQ(armed.HBN->bodyName, "Prefabs/Character/Enemy/Staff_" + std::to_string(armed.outLookIndex));
}

TEST_F(CivilianTest, CarsAreCopiedUpToTheLimitWithADrawnModel) {
  holder->genPoints = {{5, 0, 5}};
  spawner->SetVillagerCar(4, CarTemplate());
  ASSERT_EQ(spawner->villagerCar_list.size(), 4u);
  // The numbers have gaps: a drawn model has to be one of these seven, not just anything from 0 to
  // 15.
  const std::set<std::string> models = {"car_0", "car_1", "car_2", "car_6", "car_12", "car_13", "car_15"};
  for (auto& r : spawner->villagerCar_list) {
    VillagerCarScript& c = *r;
    EXPECT_TRUE(c.GetIsAlive());
    EXPECT_FALSE(c.isStarted);
    EXPECT_GE(c.remainStep, 3);
    EXPECT_LE(c.remainStep, 6);
    EXPECT_FLOAT_EQ(c.HP, 50);
    ASSERT_NE(c.model.get(), nullptr);
    EXPECT_TRUE(models.count(c.model->name())) << c.model->name();
  }
  EXPECT_EQ(spawner->FindAliveVillagerCar({5, 0, 5}, 1).size(), 4u);
  spawner->StartGame();
  for (auto& r : spawner->villagerCar_list) EXPECT_TRUE(r->isStarted);
}

TEST_F(CivilianTest, AnAlertedCivilianActsByItsCareer) {
  Ground();
  // The player starts 10 units from the runner, 20 from the brawler and 50 from the gunman, so
  // neither fighter is in range yet.
  PlayerAt({30, 0, 0});
  VillagerScript& runner = Walker(VillagerMode::Normal_Guy, {20, 0, 0});
  VillagerScript& brawler = Walker(VillagerMode::Angry_Guy, {10, 0, 0});
  VillagerScript& gunman = Walker(VillagerMode::Black_Guy, {0, 0, 40});
  Frames(2);
  // Ordinary: off to an edge point at twice its speed; it may leave 0.2 s later.
  runner.BeingHit(1);
  EXPECT_TRUE(runner.isAlerted);
  EXPECT_FLOAT_EQ(runner.agent->speed(), runner.normalSpeed * 2);
  const auto& edges = holder->RandomStartPoint_Edge;
  // Which edge point gets picked is not fixed here, so a match with one of them is enough. The
  // flat comparison and the 1 unit of slack allow for the snap to the walkable mesh.
  EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [&](auto& e) {
    return Flat(e->transform().position(), runner.agent->destination()) < 1.0f;
  }));
  EXPECT_FALSE(runner.canEscape);
  Seconds(0.25f);
  EXPECT_TRUE(runner.canEscape);
  EXPECT_EQ(runner.status, VillagerStatus::Moving);
  // Brawler: draws the close-combat weapon and walks at the player within detectRange.
  brawler.BeingHit(1);
  EXPECT_TRUE(brawler.CQWeapon->activeSelf());
  Frames(1);
  EXPECT_EQ(brawler.status, VillagerStatus::Moving);
  EXPECT_LT(Flat(brawler.agent->destination(), {30, 0, 0}), 0.01f);
  PlayerAt({15, 0, 0});
  Frames(1);
  EXPECT_EQ(brawler.status, VillagerStatus::Fighting);
  // Gunman out of range: keeps walking until the player comes within range.
  gunman.BeingHit(1);
  Frames(1);
  EXPECT_EQ(gunman.status, VillagerStatus::Moving);
  size_t before = bullets->BulletList_Enemy.size();
  // The gunman stands near z = 40, so this puts the player about 8 away. The status changes in one
  // frame and the shot follows in the next.
  PlayerAt({0, 0, 32});
  Frames(1);
  EXPECT_EQ(gunman.status, VillagerStatus::Fighting);
  Frames(1);
  ASSERT_GT(bullets->BulletList_Enemy.size(), before);
  Bullet_Self& shot = *bullets->BulletList_Enemy.back();
  EXPECT_FALSE(shot.isFriendly);
  EXPECT_FLOAT_EQ(shot.GetDamage(), 3);
  EXPECT_FLOAT_EQ(shot.speedPerSecond, 50);
  EXPECT_NEAR(shot.lifeTime, 3, 0.1f);
  PlayerAt({0, 0, 90});
  Frames(1);
  EXPECT_EQ(gunman.status, VillagerStatus::Moving);
}

TEST_F(CivilianTest, AShotCivilianCallsTheGunmenNearItForHelp) {
  // Distance and career both count: the gunman at 6 hears the call, the one at 12 is too far, and
  // the ordinary civilian at 3 is near but no gunman.
  VillagerScript& shot = Walker(VillagerMode::Normal_Guy, {0, 0, 0});
  VillagerScript& near = Walker(VillagerMode::Black_Guy, {6, 0, 0});
  VillagerScript& far = Walker(VillagerMode::Black_Guy, {12, 0, 0});
  VillagerScript& bystander = Walker(VillagerMode::Normal_Guy, {3, 0, 0});
  shot.BeingHit(1);
  EXPECT_TRUE(near.isAlerted);
  EXPECT_FALSE(far.isAlerted);
  EXPECT_FALSE(bystander.isAlerted);
  // Called directly, the warning works on the far gunman too, so it was the distance that kept him
  // out before.
  far.WarnHim();
  EXPECT_TRUE(far.isAlerted);
}

TEST_F(CivilianTest, AnOrdinaryCivilianEscapesOffTheEdge) {
  Ground();
  auto& edge = SceneObject::Create("OnlyEdge");
  edge.transform().SetPosition({50, 0, 0});
  // Replaces the ground's edge points, so the goal is known and just 6 units away.
  holder->RandomStartPoint_Edge = {edge};
  VillagerScript& v = Walker(VillagerMode::Normal_Guy, {44, 0, 0});
  platform::Ref<VillagerScript> ref(v);
  Frames(2);
  v.BeingHit(1);
  Seconds(6);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(spawner->villager_list.empty());
  EXPECT_EQ(run->CurrentProgress, 0.0f);
}

TEST_F(CivilianTest, EachDeathCountsFiveAndSixWinTheTutorialGoal) {
  // Set before StartStage so that the stage starts with this goal: six deaths at 5 each make 30.
  storyTarget = 30;
  StartStage(K::KillVillager);
  auto killed = [] { return StaticHelper::GetUserSetting(UserKey::Profile_Killed)->getIntValue(); };
  int32_t before = killed();
  for (int i = 0; i < 6; ++i) {
    VillagerScript& v = Walker(VillagerMode::Normal_Guy, {static_cast<float>(i) * 20, 0, 0});
    // Even numbers hide the bar, odd ones show it. The bar is there after the first hit and gone
    // after death.
    v.dontDisplayHp = i % 2 == 0;
    v.BeingHit(4);
    EXPECT_EQ(v.HpBar.get() == nullptr, v.dontDisplayHp) << i;
    v.BeingHit(6);  // exactly 0
    EXPECT_FALSE(v.GetIsAlive()) << i;
    EXPECT_EQ(v.status, VillagerStatus::Dead);
    EXPECT_EQ(v.HpBar.get(), nullptr);
    EXPECT_TRUE(v.rigidbody->isKinematic());
    // The sixth death reaches the goal, so it is judged by isWin below rather than by the
    // progress.
    if (i < 5) {
      EXPECT_FLOAT_EQ(run->CurrentProgress, 5.0f * static_cast<float>(i + 1));
      v.BeingHit(10);  // a dead civilian counts once
      EXPECT_FLOAT_EQ(run->CurrentProgress, 5.0f * static_cast<float>(i + 1));
    }
  }
  EXPECT_TRUE(run->isWin);
  EXPECT_EQ(killed(), before + 6);
}

TEST_F(CivilianTest, CoinsComeFromTheBurstAfterADelay) {
  // lo and hi bound the number of coins expected. kUnset in max marks the cases with a fixed
  // count; the last case draws between 2 and 4. SetDropCoin_MinMax takes max before min.
  struct Case {
    float value;
    int32_t count, max, min;
    size_t lo, hi;
  } cases[] = {{2.5f, 3, VillagerScript::kUnset, VillagerScript::kUnset, 3, 3},
               {1.0f, 0, VillagerScript::kUnset, VillagerScript::kUnset, 0, 0},
               {4.0f, 0, 4, 2, 2, 4}};
  for (const auto& c : cases) {
    coins->ClearCoin();
    Frames(1);
    VillagerScript& v = Walker(VillagerMode::Normal_Guy, {0, 0, 0});
    if (c.max == VillagerScript::kUnset)
      v.SetDropCoin(c.value, c.count, true);
    else
      v.SetDropCoin_MinMax(c.value, c.max, c.min, false);
    v.BeingHit(100);
    // Together the two waits place the burst between 1.4 and 1.6 s after the death.
    Seconds(1.4f);
    EXPECT_EQ(Coins(), 0u) << c.count;
    Seconds(0.2f);
    EXPECT_GE(Coins(), c.lo) << c.count;
    EXPECT_LE(Coins(), c.hi) << c.count;
    for (auto& coin : coins->coin_list) {
      EXPECT_FLOAT_EQ(coin->value, c.value);
      // The last argument of the drop calls ends up here: true for the fixed count of 3, false for
      // the drawn one.
      EXPECT_EQ(coin->isFlyToPlayer, c.max == VillagerScript::kUnset);
    }
  }
}

TEST_F(CivilianTest, StageCoinsComeFromTheStagesRewardRow) {
  StageDramaScript::scenarioStage = 7;  // row 3
  const StageReward& row = *VelkDatabase::GetStageReward(3);
  VillagerScript& v = Template();
  v.SetDropCoin(true);
  EXPECT_FLOAT_EQ(v.CoinValue, static_cast<float>(row.getVillCoinValue()));
  EXPECT_EQ(v.NumberOfCoin, row.getVillCoinDrop());
  VillagerCarScript& c = CarTemplate();
  c.SetDropCoin(true);
  EXPECT_FLOAT_EQ(c.CoinValue, static_cast<float>(row.getVillCarCoinValue()));
  EXPECT_EQ(c.NumberOfCoin, row.getVillCarCoinDrop());
  // The tutorial's civilians have their own row; its cars' key (-35) has none
  // and plays on row 1 without an error.
  StageDramaScript::scenarioStage = StageDramaScript::kTutorStage;
  v.SetDropCoin(false);
  EXPECT_FLOAT_EQ(v.CoinValue, static_cast<float>(VelkDatabase::GetStageReward(-110)->getVillCoinValue()));
  // Cleared right before the call, so the count below covers just the fallback to row 1.
  platform::Log::Clear();
  c.SetDropCoin(false);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(c.NumberOfCoin, VelkDatabase::GetStageReward(1)->getVillCarCoinDrop());
  EXPECT_FLOAT_EQ(c.CoinValue, static_cast<float>(VelkDatabase::GetStageReward(1)->getVillCarCoinValue()));
}

TEST_F(CivilianTest, AShotCivilianSpeedsUpForThreeSecondsOnce) {
  VillagerScript& v = Walker(VillagerMode::Normal_Guy, {0, 0, 0});
  PlayerController::villagersShocked.Raise({5, 0, 0}, 20);
  EXPECT_FLOAT_EQ(v.agent->speed(), v.normalSpeed * 3.5f);
  Seconds(2);
  // A marker speed: the second raise must leave it alone, and 3.1 s after the first raise the
  // normal speed is back. With an extended boost it would not be restored by then.
  v.agent->SetSpeed(1);
  PlayerController::villagersShocked.Raise({5, 0, 0}, 20);  // raised again, not extended
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(v.agent->speed(), v.normalSpeed);
  PlayerController::villagersShocked.Raise({50, 0, 0}, 20);  // too far
  EXPECT_FLOAT_EQ(v.agent->speed(), v.normalSpeed);
}

TEST_F(CivilianTest, ACivilianCarMakesItsTripsThenLeavesByTheEdge) {
  Ground();
  // Both kinds of point are replaced, the scene objects cleared and the plain positions set, so
  // the car has known goals at 12 and 24 and its exit at 36.
  holder->GenPoint.clear();
  holder->genPoints = {{12, 0, 0}, {24, 0, 0}};
  holder->RandomStartPoint_Edge.clear();
  holder->edgeStartPoints = {{36, 0, 0}};
  spawner->SetVillagerCar(1, CarTemplate());
  ASSERT_EQ(spawner->villagerCar_list.size(), 1u);
  VillagerCarScript& car = *spawner->villagerCar_list[0];
  platform::Ref<VillagerCarScript> ref(car);
  car.remainStep = 3;
  Frames(2);
  EXPECT_EQ(car.remainStep, 3);  // waits until started
  spawner->StartGame();
  // One trip per arrival: the step count drops and a new destination is set.
  std::vector<Vec3> trips;
  int32_t step = car.remainStep;
  // Ends as soon as the car is gone; 60 * 40 frames, or 40 s, is the limit if it never leaves.
  for (int f = 0; f < 60 * 40 && ref.get(); ++f) {
    Frames(1);
    // The car can be destroyed within that frame, and the reference would then dangle, so ref is
    // checked before any further use.
    if (!ref.get()) break;
    if (car.remainStep != step) trips.push_back(car.agent->destination());
    step = car.remainStep;
  }
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(spawner->villagerCar_list.empty());
  // The steps go 3 to 2, 2 to 1 and 1 to 0, and the change to 0 is the one that sends the car to
  // the edge.
  ASSERT_EQ(trips.size(), 3u);
  EXPECT_GT(Flat(trips[0], {36, 0, 0}), 1.0f);
  EXPECT_GT(Flat(trips[1], {36, 0, 0}), 1.0f);
  EXPECT_LT(Flat(trips[2], {36, 0, 0}), 0.01f);
}

TEST_F(CivilianTest, ADestroyedCarCountsThirtyAndIsRemovedLater) {
  StartStage(K::KillVillager);
  holder->genPoints = {{5, 0, 5}};
  spawner->SetVillagerCar(1, CarTemplate());
  VillagerCarScript& car = *spawner->villagerCar_list[0];
  platform::Ref<VillagerCarScript> ref(car);
  car.BeingHit(20);
  EXPECT_TRUE(car.GetIsAlive());
  car.BeingHit(30);  // exactly 0
  EXPECT_FALSE(car.GetIsAlive());
  EXPECT_FALSE(car.theCollider->enabled());
  EXPECT_EQ(run->CurrentProgress, 30.0f);
  car.BeingHit(30);
  EXPECT_EQ(run->CurrentProgress, 30.0f);
  EXPECT_TRUE(spawner->FindAliveVillagerCar({5, 0, 5}, 1).empty());
  Seconds(0.6f);
  EXPECT_NEAR(car.model->transform().localPosition().y, 5, 0.1f);
  // The wreck is still there 6.1 s after the death and gone at 6.4 s.
  Seconds(5.5f);
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_EQ(spawner->villagerCar_list.size(), 1u);  // still counted while dying
  Seconds(0.3f);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(spawner->villagerCar_list.empty());
  EXPECT_EQ(Coins(), 0u);  // a car without coins drops none
}

TEST_F(CivilianTest, ACarKillMovesNoOtherGoal) {
  StartStage(K::Enemy);
  // Copied without the registry, so the status and Setup are done by hand.
  auto& car = Copy<VillagerCarScript>(content::kVillagerCarTemplate);
  car.SetStatus(10);
  car.Setup();
  car.BeingHit(10);
  EXPECT_FALSE(car.GetIsAlive());
  // Under another goal the 30 points of a car do not count.
  EXPECT_EQ(run->CurrentProgress, 0.0f);
}

}  // namespace
}  // namespace game::testing
