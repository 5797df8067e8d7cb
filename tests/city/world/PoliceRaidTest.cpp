// The city's police raid: the police car drives from a traffic spawn point
// to the battle car, its arrival starts the police battle, and the stars
// hold still only while it is on the way.
#include <gtest/gtest.h>

#include <string>

#include "CityWorldFixture.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/SmoothCamera.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "shooter/actors/PoliceCarController.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;
using Status = BattleManager::Status;

// Lays out a walkable floor, one traffic spawn point, five policemen and a hidden police car with
// its siren, then hands the car to the battle. Nothing moves until a test presses the police
// battle button.
class PoliceRaid : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    auto& floor = SceneObject::Create("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.Add<platform::NavGeometry>().Set({.role = platform::NavRole::Walkable, .size = {100, 1, 100}});
    // Built only after the floor's geometry is in place, since the mesh is made from the geometry
    // present at this moment.
    ASSERT_TRUE(platform::NavMesh::Build({.cellSize = 0.5f}));
    auto& points = SceneObject::Create("points").Add<RespawningPointManager>();
    // A single spawn point leaves no choice, so the car's starting place is known: x = 30.
    auto& spawn = SceneObject::Create("transportPoint");
    spawn.transform().SetPosition({30, 0, 0});
    points.transportRespawningPoints.emplace_back(spawn);
    camera = &SceneObject::Create("camera").Add<SmoothCamera>();

    battle = &Battle(0);
    for (int i = 0; i < 5; ++i) battle->polices.emplace_back(Fighter("police_" + std::to_string(i), RoleType::Emeny));
    auto& o = SceneObject::Create("PoliceCar");
    o.Add<platform::NavAgent>().Set({.speed = 14, .acceleration = 60});
    police = &o.Add<PoliceCarController>();
    auto& siren = SceneObject::Create("siren", &o.transform());
    // Off at first, so an active siren later shows that the raid switched it on.
    siren.SetActive(false);
    police->policeComingSound = siren;
    for (int i = 0; i < 5; ++i)
      police->rightPoints.emplace_back(SceneObject::Create("right_" + std::to_string(i), &o.transform()));
    o.SetActive(false);
    battle->policeCar = platform::Ref<PoliceCarLink>(*police);
  }
  BattleManager* battle = nullptr;
  PoliceCarController* police = nullptr;
  SmoothCamera* camera = nullptr;
};

TEST_F(PoliceRaid, TheArrivingCarStartsThePoliceBattleAndFreesTheStars) {
  GameData::setLocalSound(true);
  battle->PoliceBattleButton();
  EXPECT_EQ(battle->status, Status::WaitForPolice);
  EXPECT_EQ(car->status, AIStatus::Waiting);
  EXPECT_TRUE(police->object().activeSelf());
  EXPECT_EQ(police->status, PoliceCarLink::PoliceCarStatus::FindPlayer);
  EXPECT_TRUE(police->hasPolice);
  EXPECT_TRUE(police->policeComingSound->activeSelf());
  EXPECT_NEAR(police->transform().position().x, 30, 0.5f);
  // Half a second at speed 14 covers at most 7 units, too little to arrive.
  Frames(30);  // on the way
  EXPECT_EQ(battle->status, Status::WaitForPolice);
  EXPECT_TRUE(police->hasPolice);
  // Stepping one frame at a time stops right at the arrival, so the checks below see that moment;
  // the limit of 600 frames, ten seconds, keeps a car that gets stuck from hanging the test.
  for (int i = 0; i < 600 && battle->status == Status::WaitForPolice; ++i) Frames(1);
  EXPECT_EQ(battle->status, Status::StartPoliceBattle);
  // The half unit of slack covers the last step: at speed 14 one frame moves the car about 0.23.
  EXPECT_LT(Vec3::Distance(police->transform().position(), car->transform().position()),
            PoliceCarController::kArrivalDistance + 0.5f);
  EXPECT_FALSE(police->hasPolice);
  EXPECT_FALSE(police->policeComingSound->activeSelf());
  EXPECT_TRUE(police->navMeshAgent()->isStopped());
  EXPECT_FLOAT_EQ(camera->speed, camera->attackCameraSpeed);
  EXPECT_EQ(car->status, AIStatus::AttackPolice);

  // Raised again by hand, so the flag being down at the end shows that the battle's end clears it
  // too.
  police->hasPolice = true;  // a second call while fighting
  for (auto& cop : battle->polices) Kill(*cop);
  Frames(5);
  EXPECT_EQ(battle->status, Status::EndPoliceBattle);
  EXPECT_FALSE(police->hasPolice);
}

TEST_F(PoliceRaid, ACarWithNoWayToTheBattleStillBringsThePoliceInTime) {
  platform::NavMesh::Clear();  // its destination never resolves
  battle->PoliceBattleButton();
  // Stops one second short of the timeout, when the police must still be on the way although the
  // car has no path.
  Frames(static_cast<int>(PoliceCarController::kArrivalTimeout * 60) - 60);
  EXPECT_EQ(battle->status, Status::WaitForPolice);
  EXPECT_TRUE(police->hasPolice);
  // The remaining 60 frames reach the timeout and 10 more are to spare; the battle then starts
  // without an arrival.
  for (int i = 0; i < 70 && battle->status == Status::WaitForPolice; ++i) Frames(1);
  EXPECT_EQ(battle->status, Status::StartPoliceBattle);
  EXPECT_FALSE(police->hasPolice);
}

TEST_F(PoliceRaid, WithSoundOffNoSirenShows) {
  GameData::setLocalSound(false);
  battle->PoliceBattleButton();
  EXPECT_FALSE(police->policeComingSound->activeSelf());
  // Disabling the battle on the way puts the car back to no status.
  battle->DisableBattle();
  // The car was on its way when the battle was disabled, so None here shows that FindPlayer does
  // not linger into the next raid.
  EXPECT_EQ(police->status, PoliceCarLink::PoliceCarStatus::None);
}

}  // namespace
}  // namespace game::testing
