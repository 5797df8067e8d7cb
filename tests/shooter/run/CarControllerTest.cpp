// The player car's shooter half: set-ups, the model swap, self-driving starts,
// the loop-point choice, the speed boost and the tank cannon.
#include "RunFixture.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/run/CarController.h"
#include "shooter/town/MapDataHolder.h"

namespace game {
namespace {

class Car : public testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    for (int i : {0, 1, 2, 3}) {
      platform::Assets::RegisterTemplate(std::string(CarController::kCarPrefix) + std::to_string(i),
                                         [](platform::SceneObject&) {});
    }
    auto& o = platform::SceneObject::Create("PlayerCar");
    agent = &o.Add<platform::NavAgent>();
    car = &o.Add<CarController>();
    car->Aimer = platform::SceneObject::Create("Aimer", &o);
    car->Dot = platform::SceneObject::Create("Dot");
    car->TankCart = platform::SceneObject::Create("Tank", &o);
    mapData = &platform::SceneObject::Create("Map").Add<MapDataHolder>();
    bullets = &platform::SceneObject::Create("Bullets").Add<Bullet_Manager>();
  }
  // Children besides the aimer and the tank body.
  int Models() { return car->object().transform().childCount() - 2; }
  platform::NavAgent* agent = nullptr;
  CarController* car = nullptr;
  MapDataHolder* mapData = nullptr;
  Bullet_Manager* bullets = nullptr;
};

TEST_F(Car, SetupsSeatThePlayerAndKeepOneModel) {
  car->Setup();
  EXPECT_TRUE(player->CheckIsCarFighter());
  ASSERT_NE(car->model.get(), nullptr);
  EXPECT_NEAR(car->model->transform().localEulerAngles().y, 180, 1e-3);
  car->Setup_Drive();
  EXPECT_EQ(car->carMode, VehicleMode::PlayerDriving);
  EXPECT_TRUE(player->GetIsDrivingCar());
  car->Setup_TankCart();
  EXPECT_TRUE(player->IsTankCart);
  EXPECT_TRUE(car->isUpdateTower);
  EXPECT_FALSE(car->model->activeSelf());
  EXPECT_TRUE(car->TankCart->activeSelf());
  car->Setup_Empty();
  EXPECT_EQ(car->carMode, VehicleMode::Parking);
  EXPECT_EQ(Models(), 1);
}

TEST_F(Car, GameStartDrivesOnlyInItsDrivingModes) {
  car->SetStartGoPoint({5, 0, 5});
  struct Case {
    VehicleMode mode;
    bool highway;
    bool smoke;
  } cases[] = {{VehicleMode::Driving, false, true},
               {VehicleMode::Parking, false, false},
               {VehicleMode::PlayerDriving, false, false},
               {VehicleMode::AutoMapRun_Smooth, true, false}};
  auto& smokeObj = platform::SceneObject::Create("Smoke", &car->object());
  auto& smoke = smokeObj.Add<platform::ParticleEmitter>();
  car->psSmoke = smoke;
  for (const Case& c : cases) {
    smoke.emissionEnabled = false;
    car->SetMode(c.mode);
    car->isHighway = c.highway;
    car->GameStart();
    EXPECT_EQ(smoke.emissionEnabled, c.smoke) << static_cast<int>(c.mode);
  }
  car->object().SetActive(false);
  car->SetMode(VehicleMode::Driving);
  car->GameStart();
  EXPECT_FALSE(smoke.emissionEnabled);
}

TEST_F(Car, BoostLastsTwoAndAHalfSecondsFromTheFirstCall) {
  float base = car->maxSpeed;
  car->BoostSpeed();
  EXPECT_FLOAT_EQ(agent->speed(), base * 1.4f);
  Seconds(2);
  car->BoostSpeed();
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(agent->speed(), base);
}

TEST_F(Car, TheCannonFiresOncePerCooldown) {
  car->Setup_TankCart();
  run->Setup(4, 1, false);
  run->StartGame();
  car->UseRocket();
  car->UseRocket();
  EXPECT_EQ(bullets->BulletList.size(), 1u);
  Seconds(1.05f);
  car->UseRocket();
  EXPECT_EQ(bullets->BulletList.size(), 2u);
}

TEST_F(Car, LoopPointsBehindTheCarAreReplaced) {
  // The car faces +z (yaw 0); a point behind has yaw 180.
  mapData->genPoints = {{0, 0, -10}};
  car->SetMode(VehicleMode::AutoMapRun_Smooth);
  car->GameStart();  // every pick is behind: the 202nd stands
  EXPECT_NEAR(car->Dot->transform().position().z, -10, 1e-4);
  mapData->genPoints = {{0, 0, 10}};
  car->GameStart();
  EXPECT_NEAR(car->Dot->transform().position().z, 10, 1e-4);
}

}  // namespace
// A stop drawn past the road's edge: the self-driving car heads for the road
// nearest to it rather than standing where it was set down; a stop with no
// road anywhere near is a logged error.
TEST_F(Car, ADrivingStopPastTheRoadIsReachedAtTheRoadsEdge) {
  auto& floor = platform::SceneObject::Create("floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.Add<platform::NavGeometry>().Set({.role = platform::NavRole::Walkable, .size = {20, 1, 20}});
  ASSERT_TRUE(platform::NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
  car->object().transform().SetPosition({-8, 0, 0});
  car->SetMode(VehicleMode::Driving);
  car->SetStartGoPoint({14, 0, 2});  // 4 m past the floor's edge at x = 10
  car->GameStart();
  ASSERT_TRUE(agent->hasPath());
  EXPECT_GT(agent->destination().x, 8.0f);
  EXPECT_LE(agent->destination().x, 10.0f);
  EXPECT_NEAR(agent->destination().z, 2.0f, 0.5f);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  car->SetStartGoPoint({40, 0, 2});  // far from any road
  car->GameStart();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(platform::Log::Contains("no road within"));
}

}  // namespace game
