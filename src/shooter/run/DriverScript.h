#pragma once
// The arcade driving of the shooter's player car while the player is at the
// wheel: pedals, speed-scaled steering, a drift started by braking while
// steering at speed (the model turns away from the heading and the sliding
// speed becomes the new forward speed when it ends), smoke and engine sounds.
// It moves the car object itself; the car's agent is stopped meanwhile.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class UserWeapon;
class UserWeaponInfo;

class DriverScript : public platform::Component {
 public:
  inline static platform::Ref<DriverScript> instance;
  static platform::Ref<DriverScript> GetInstance() { return instance; }

  static constexpr float kDefaultMaxSpeed = 15, kDefaultMaxRotate = 65, kDefaultAccelerate = 10, kDefaultBrake = 3;
  // Rolling resistance per second.
  static constexpr float kRolling = 3;
  static constexpr float kTileBiteTime = 0.4f;

  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::SceneObject> BrakeTileMark;
  platform::Ref<platform::ParticleEmitter> Smoke_Part;
  bool isSpeedAffectRotate = true;
  float MAX_SPEED = kDefaultMaxSpeed;
  float MAX_ROTATE = kDefaultMaxRotate;
  float ACCELERATE = kDefaultAccelerate;
  float BRAKE = kDefaultBrake;
  float speed = 0;
  float speed_side = 0;
  float rotate = 0;
  float forceRotate = 0;
  bool smoking = false;
  bool turning = false;
  bool speeding = false;
  bool stepping = false;
  bool braking = false;
  bool autoStep = false;
  bool canBrake = false;
  bool IsEngineOn = false;
  bool isDrifting = false;
  bool isTileBiting = false;
  float turnRatio = 0;
  float notwheelingTime = 0;
  float driftRotate = 0;

  void OnCreate() override { instance = *this; }
  void OnUpdate() override;

  void Drive(platform::Vec3 input);
  void StepTheCar(bool pressed);
  void BrakeTheCar(bool pressed);
  void AutoStep(bool on) { autoStep = on; }
  void SwitchEngine(bool on) { IsEngineOn = on; }
  void SwitchCarSound(bool on);
  void LoopCarSound();
  void ReleaseHandle() { rotate = 0; }
  void TuneCar(const std::shared_ptr<UserWeapon>& car);
  void TuneCar(const UserWeaponInfo& row);
  void TrunLeft();
  void TrunRight();

 private:
  void Accelerate(float dt);
  void Brake(float dt);
  void DriftCheck(float dt);
  void StartDrift();
  void EndDrift();
};

}  // namespace game
