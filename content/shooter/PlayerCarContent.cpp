#include "shooter/PlayerCarContent.h"

#include "platform/nav/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/run/CarController.h"
#include "shooter/run/DriverScript.h"

namespace content {

using platform::SceneObject;

void PlacePlayerCar(SceneObject& root) {
  auto& o = SceneObject::Create("PlayerCar", &root);
  o.Add<platform::NavAgent>();
  auto& car = o.Add<game::CarController>();
  auto& driver = o.Add<game::DriverScript>();
  auto node = [&o](const char* name, platform::Vec3 at) -> SceneObject& {
    auto& n = SceneObject::Create(name, &o);
    n.transform().SetLocalPosition(at);
    return n;
  };
  car.PlayerPos = node("PlayerPos", {0, 1.2f, -0.5f});
  car.PlayerPos_Driver = node("PlayerPos_Driver", {-0.4f, 0.8f, 0.3f});
  car.TankSitPos = node("TankSitPos", {0, 1.6f, 0});
  car.DownCarPoint = node("DownCarPoint", {-2.5f, 0, 0});
  car.CarShadow = node("CarShadow", {0, 0.05f, 0});
  // The car comes back under this node after the highway, so it stands beside the car, not in it.
  car.CarReturner = SceneObject::Create("CarReturner", &root);
  auto& enter = node("CarEnterColl", {0, 0, 0});
  platform::Physics::AddBox(enter, {.size = {5, 2, 6}, .isTrigger = true});
  car.CarEnterColl = enter;
  // The car's own hit body: enemy bullets that reach it hit the car (its
  // shield), not the player in it, and a parked car can be shot to a wreck.
  auto& hit = node("car_play", {0, 0.7f, 0});
  platform::Physics::AddBox(hit, {.size = {2, 1.4f, 4.4f}, .isTrigger = true});
  car.CarHitColl = hit;
  car.Explode = node("Explode", {0, 1, 0}).Add<platform::ParticleEmitter>();
  car.PlayerBlocker = node("PlayerBlocker", {0, 0, 0});
  driver.BrakeTileMark = node("BrakeTileMark", {0, 0.02f, -2});
  driver.BrakeTileMark.get()->SetActive(false);
  driver.Smoke_Part = node("Smoke", {0, 0.3f, -2.2f}).Add<platform::ParticleEmitter>();
  o.SetActive(false);
  // The car waits hidden until a stage seats the player, so its own creation
  // has not run yet: the scene names it as the run's car meanwhile.
  game::CarController::instance = car;
}

}  // namespace content
