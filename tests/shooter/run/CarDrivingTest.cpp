// The player car's driving model, boarding and leaving, ducking and the wreck.
#include "shooter/run/DriverScript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/ParticleEmitter.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/run/CarController.h"
#include "shooter/run/RunFixture.h"
#include "tables/shooter/UserWeaponInfo.h"

namespace game::testing {
namespace {

// Puts the controller and the driving model on one car object, with the player's body under a
// separate map node. Tests set speed, pedals and steering directly and then let frames run.
class Driving : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& carObj = platform::SceneObject::Create("PlayerCar");
    car = &carObj.Add<CarController>();
    driver = &carObj.Add<DriverScript>();
    auto& model = platform::SceneObject::Create("Model", &carObj);
    // The model sits turned by 180 degrees at rest, the yaw it has to come back to after a drift.
    model.transform().SetLocalEulerAngles({0, 180, 0});
    car->model = model;
    car->PlayerPos = platform::SceneObject::Create("PlayerPos", &carObj);
    car->PlayerPos_Driver = platform::SceneObject::Create("PlayerPos_Driver", &carObj);
    auto& down = platform::SceneObject::Create("DownCarPoint", &carObj);
    // Three units to the side, so a player set down here is clearly apart from one left in the
    // seat.
    down.transform().SetLocalPosition({-3, 0, 0});
    car->DownCarPoint = down;
    car->PlayerBlocker = platform::SceneObject::Create("PlayerBlocker");
    auto& mapNode = platform::SceneObject::Create("MapNode");
    // The body's parent while on foot; leaving the car has to hang the body back under this node.
    player->MapParent = mapNode;
    player->MoveBody = platform::SceneObject::Create("PlayerBody", &mapNode);
    player->RotateBody = platform::SceneObject::Create("RotateBody", &player->MoveBody.get()->transform());
    // Switched on by hand so that the driving tests need no boarding first.
    driver->IsEngineOn = true;
  }
  void Run(float seconds) { Seconds(seconds); }

  CarController* car = nullptr;
  DriverScript* driver = nullptr;
};

TEST_F(Driving, AStandingCarDoesNotTurn) {
  const float yaw = car->transform().eulerAngles().y;
  for (int i = 0; i < 60; ++i) {
    // The steer goes in on z, and is given anew before each frame.
    driver->Drive({0, 0, 1});
    Frames(1);
  }
  EXPECT_NEAR(car->transform().eulerAngles().y, yaw, 1e-3f);
  // The steering has still wound up to 10; it is just the yaw that waits for speed.
  EXPECT_EQ(driver->turnRatio, 10.0f);
}

TEST_F(Driving, BrakingSlowsThenReversesAtItsRates) {
  driver->speed = 10;
  driver->braking = true;
  // 10 - 6 = 4 after this second, and 4 - 3 = 1 after the next half.
  Run(1.0f);  // 3 braking + 3 rolling per second
  EXPECT_NEAR(driver->speed, 4.0f, 0.05f);
  Run(0.5f);
  EXPECT_NEAR(driver->speed, 1.0f, 0.05f);
  Run(1.0f / 6);  // to 0.5, then 9 per second
  Run(1.0f / 6);
  // From 1, reaching 0.5 takes 1/12 s at 6 per second and reaching 0 another 1/18 s at 9. The
  // remaining 7/36 s backwards at 3 per second ends near -0.58, a little under the bound of -0.5.
  EXPECT_LT(driver->speed, 0.5f - 1.0f);
  const float before = driver->speed;
  Run(1.0f);  // backwards: twice 3, less the rolling 3
  EXPECT_NEAR(driver->speed - before, -3.0f, 0.1f);
  Run(10.0f);
  // At 3 per second the limit is reached in about 4 s, and the speed is then held exactly there.
  // Reverse has the same limit as forward.
  EXPECT_EQ(driver->speed, -driver->MAX_SPEED);
}

TEST_F(Driving, ACoastingCarSettlesAroundZero) {
  driver->speed = 1;
  // Rolling takes off 3 per second, so a speed of 1 is used up in a third of a second.
  Run(1.0f / 3 + 0.02f);
  // One frame changes the speed by 3/60 = 0.05, so it may step across zero instead of landing on
  // it. The bound is one such step plus float slack.
  EXPECT_LE(std::abs(driver->speed), 3.0f / 60 + 1e-4f);
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    EXPECT_LE(std::abs(driver->speed), 3.0f / 60 + 1e-4f);
  }
}

TEST_F(Driving, BrakingWhileSteeringAtSpeedStartsAndEndsADrift) {
  // The limit lies between 0.04 and 0.05 and applies to the steer's size, so a left turn drifts as
  // well.
  struct Case {
    float steer;
    bool drifts;
  } cases[] = {{0.05f, true}, {0.04f, false}, {-0.2f, true}};
  for (const auto& c : cases) {
    // Clears what the last row left behind; a drift still running would make the 0.04 row fail.
    driver->isDrifting = driver->isTileBiting = false;
    driver->speed = 14;
    driver->braking = true;
    driver->Drive({0, 0, c.steer});
    Frames(1);
    EXPECT_EQ(driver->isDrifting, c.drifts) << c.steer;
    driver->braking = false;
    Run(0.5f);
  }
  // Straight steering ends it after 0.75 s.
  driver->isDrifting = driver->isTileBiting = false;
  driver->speed = 15;
  driver->stepping = true;
  driver->braking = true;
  driver->Drive({0, 0, 0.1f});
  Frames(1);
  ASSERT_TRUE(driver->isDrifting);
  driver->braking = false;
  // 0.02 is under the drift limit and counts as straight. The checks at 0.7 s and 0.8 s enclose
  // the 0.75 s.
  driver->Drive({0, 0, 0.02f});
  Run(0.7f);
  EXPECT_TRUE(driver->isDrifting);
  Run(0.1f);
  EXPECT_FALSE(driver->isDrifting);
  // The drift hands over to a second, shorter state, which must be gone half a second later.
  EXPECT_TRUE(driver->isTileBiting);
  Run(0.5f);
  EXPECT_FALSE(driver->isTileBiting);
  // No sideways speed or model angle may remain, or the car would go on sliding or stand crooked
  // on its path.
  EXPECT_EQ(driver->speed_side, 0.0f);
  EXPECT_NEAR(car->model.get()->transform().localEulerAngles().y, 180.0f, 0.5f);
}

TEST_F(Driving, TheJoystickSteersTheCarInsteadOfWalking) {
  car->GetIntoCar();
  const auto at = player->MoveBody.get()->transform().position();
  // The stick's sideways push is on x here, whereas Drive gets its steer on z. The same call would
  // walk the body if the player were on foot.
  player->Movement({1, 0, 0});
  EXPECT_GT(driver->turnRatio, 0.0f);
  EXPECT_EQ(player->MoveBody.get()->transform().position(), at);
}

TEST_F(Driving, ZeroDrivingColumnsGiveTheDefaults) {
  // A fresh row has zeros in its columns, and a zero means the default rather than a car with no
  // speed or brakes.
  UserWeaponInfo row;
  driver->TuneCar(row);
  EXPECT_EQ(driver->MAX_SPEED, 15.0f);
  EXPECT_EQ(driver->MAX_ROTATE, 65.0f);
  EXPECT_EQ(driver->ACCELERATE, 10.0f);
  EXPECT_EQ(driver->BRAKE, 3.0f);
  // The car reads its tuning from weapon columns: spread speed gives the top speed and shot
  // interval the brake. Columns still at zero keep their defaults, as the acceleration shows.
  row.setSpreadSpeed(22);
  row.setShotInterval(4.5);
  driver->TuneCar(row);
  EXPECT_EQ(driver->MAX_SPEED, 22.0f);
  EXPECT_EQ(driver->BRAKE, 4.5f);
  EXPECT_EQ(driver->ACCELERATE, 10.0f);
}

TEST_F(Driving, TheBrakeSoundArmsOnlyAtSpeed) {
  driver->speed = 2;
  // Stepping on it at 2 leaves the sound unarmed, while letting go at 3 arms it.
  driver->StepTheCar(true);
  EXPECT_FALSE(driver->canBrake);
  driver->speed = 3;
  driver->StepTheCar(false);
  EXPECT_TRUE(driver->canBrake);
  driver->BrakeTheCar(true);
  EXPECT_FALSE(driver->canBrake);  // played once
  // Releasing the brake does not arm the sound again.
  driver->BrakeTheCar(false);
  EXPECT_FALSE(driver->canBrake);
}

TEST_F(Driving, IntoTheDriversSeatAndOutFacingTheLastAim) {
  car->GetIntoCar();
  EXPECT_TRUE(car->GetIsPlayerDrivingCar());
  // The body becomes a child of the driver's seat, so it moves with the car without being driven
  // itself.
  EXPECT_EQ(player->MoveBody.get()->transform().parent(), &car->PlayerPos_Driver.get()->transform());
  EXPECT_FALSE(car->PlayerBlocker.get()->activeSelf());
  EXPECT_TRUE(driver->IsEngineOn);
  // Set while seated, because the aim has to survive the change of parent on the way out.
  player->RotateBody.get()->transform().SetRotation(platform::Quat::Euler(0, 70, 0));
  driver->speed = 8;
  car->GetDownCar();
  EXPECT_FALSE(car->GetIsPlayerDrivingCar());
  EXPECT_EQ(player->MoveBody.get()->transform().parent(), &player->MapParent.get()->transform());
  auto at = player->MoveBody.get()->transform().position();
  auto down = car->DownCarPoint.get()->transform().position();
  EXPECT_NEAR(at.x, down.x, 1e-3f);
  EXPECT_NEAR(player->RotateBody.get()->transform().eulerAngles().y, 70.0f, 0.01f);
  EXPECT_TRUE(car->PlayerBlocker.get()->activeSelf());
  // Nobody at the wheel: the car rolls on and slows down.
  const auto from = car->transform().position();
  // From 8, slowing by 3 per second, the car covers about 3.6 units in this half second, well over
  // the 0.5 asked for.
  Run(0.5f);
  EXPECT_GT(platform::Vec3::Distance(car->transform().position(), from), 0.5f);
  EXPECT_LT(driver->speed, 8.0f);
}

TEST_F(Driving, AWreckedCarExplodesOnceAndShieldsThePlayerFromBullets) {
  auto& boom = platform::SceneObject::Create("Explode", &car->object()).Add<platform::ParticleEmitter>();
  car->Explode = boom;
  player->SetCarMode(true);
  player->Shield = 50;
  auto& shot = platform::SceneObject::Create("Shot").Add<Bullet_Self>();
  shot.damage = 10;
  // The full damage comes off the player's shield: 50 - 10 = 40.
  car->BeingHit(shot);
  EXPECT_EQ(player->Shield, 40.0f);
  car->CarExplode();
  EXPECT_FALSE(car->isAlive);
  EXPECT_TRUE(boom.isPlaying());
  // Long enough for both the lift and the drop to finish.
  Run(1.3f);
  auto* m = car->model.get();
  EXPECT_NEAR(m->transform().localPosition().y, 2.0f, 1e-3f);  // lifted, then dropped to 2
  // Stops the effect so that a second explosion would show up as playing again.
  boom.Stop(true, true);
  car->CarExplode();  // already wrecked: plays nothing
  EXPECT_FALSE(boom.isPlaying());
  // A wreck takes no more hits, so the shield stays at 40.
  car->BeingHit(shot);
  EXPECT_EQ(player->Shield, 40.0f);
  car->ReviveCar();
  EXPECT_TRUE(car->isAlive);
  // No frame runs after the revival, so the model must be put back at once rather than moved there
  // over time.
  EXPECT_EQ(m->transform().localPosition().y, 0.0f);
}

TEST_F(Driving, RisingCancelsADuckAndEndsAtTheSeatHeight) {
  car->Hideplayer();
  Run(0.1f);
  EXPECT_LT(player->transform().localPosition().y, 0.0f);
  // Called while the duck is under way. Were that motion left running, both would set the same
  // height and the player could end up below the seat.
  car->Showplayer();
  Run(0.3f);
  EXPECT_NEAR(player->transform().localPosition().y, 0.0f, 1e-4f);
}


TEST_F(Driving, AStageRunsExitPutsASeatedPlayerBackOnFoot) {
  auto& enter = platform::SceneObject::Create("EnterCar");
  hud->EnterCarBtn = enter;
  struct Case {
    const char* seat;
    bool drives;
  } cases[] = {{"driver", true}, {"gunner", false}};
  // The second pass starts from what the first one left, so it also shows that the car can be
  // boarded again after an exit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seat);
    if (c.drives) {
      car->GetIntoCar();
      Run(1.5f);  // the engine's loop sound has started
      driver->speed = 5;
      // A steer still held at the exit; kept, it would go on turning a car with nobody in it.
      driver->Drive({0, 0, 0.8f});
      ASSERT_TRUE(driver->IsScheduled("LoopCarSound"));
      ASSERT_NE(driver->rotate, 0.0f);
    } else {
      car->TakePlayer();
      Run(0.1f);
      ASSERT_TRUE(player->CheckIsCarFighter());
      enter.SetActive(true);  // touching the car on the way
    }
    ASSERT_TRUE(player->IsCarSeated());
    run->ExitGame();
    EXPECT_FALSE(player->IsCarSeated());
    EXPECT_FALSE(player->GetIsDrivingCar());
    EXPECT_EQ(player->playerMode, PlayerController::Mode::Walking);
    EXPECT_FALSE(car->GetIsPlayerDrivingCar());
    EXPECT_EQ(player->MoveBody.get()->transform().parent(), &player->MapParent.get()->transform());
    // Compared with where the point is now, since the car may have rolled since it was created.
    EXPECT_NEAR(player->MoveBody.get()->transform().position().x, car->DownCarPoint.get()->transform().position().x,
                1e-3f);
    EXPECT_TRUE(car->PlayerBlocker.get()->activeSelf());
    // The engine's sound and the steering end with the stage, and the car
    // that stays behind is not offered for boarding.
    EXPECT_FALSE(driver->IsScheduled("LoopCarSound"));
    EXPECT_FALSE(driver->IsScheduled("StartCarSound"));
    EXPECT_EQ(driver->rotate, 0.0f);
    EXPECT_FALSE(enter.activeSelf());
  }
}

TEST_F(Driving, AStageRunsExitLeavesAPlayerOnFootWhereItStands) {
  // A place away from the car's exit point, so a player wrongly taken out of a seat would be seen
  // to jump.
  player->MoveBody.get()->transform().SetPosition({4, 0, 9});
  run->ExitGame();
  EXPECT_EQ(player->MoveBody.get()->transform().parent(), &player->MapParent.get()->transform());
  EXPECT_EQ(player->MoveBody.get()->transform().position(), platform::Vec3(4, 0, 9));
  EXPECT_EQ(player->playerMode, PlayerController::Mode::Walking);
}

// A town map change clears its run as well, and the car crosses to the next
// map with its driver still at the wheel.
TEST_F(Driving, AClearOfTheRunAloneKeepsTheDriverAtTheWheel) {
  car->GetIntoCar();
  // Clearing the run, unlike ExitGame, must leave the seat alone.
  run->ClearGame();
  EXPECT_TRUE(player->GetIsDrivingCar());
  EXPECT_TRUE(car->GetIsPlayerDrivingCar());
  EXPECT_EQ(player->MoveBody.get()->transform().parent(), &car->PlayerPos_Driver.get()->transform());
}

}  // namespace
}  // namespace game::testing
