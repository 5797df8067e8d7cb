// The player car's shooter half: set-ups, the model swap, self-driving starts,
// the loop-point choice, the speed boost and the tank cannon.
#include "RunFixture.h"
#include "platform/core/Assets.h"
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
}  // namespace game
