/*
 * Moves the player's car by hand each frame, from flags and a turn rate that the input calls leave
 * behind. OnUpdate, which does nothing while the engine is off, turns them into speed, position
 * and heading, then lets DriftCheck start or end a slide. During a slide the object's own heading
 * stands still: steering gathers in driftRotate and a second speed acts along the car model. That
 * model comes from CarController's single instance, and without it the car still drives.
 */
#include "shooter/run/DriverScript.h"

#include <algorithm>
#include <cmath>

#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserWeapon.h"
#include "shooter/run/CarController.h"
#include "tables/shooter/UserWeaponInfo.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

constexpr const char* kLoopSound = "LoopCarSound";

// A zero column counts as not filled in, so a row cannot give a car a real 0.
float Or(float v, float fallback) { return v == 0 ? fallback : v; }

}  // namespace

void DriverScript::TuneCar(const std::shared_ptr<UserWeapon>& car) {
  // Without a car, the figures tuned last stay in force.
  if (!car) return;
  auto it = VelkDatabase::WeaponInformationMap.find(car->getId());
  if (it == VelkDatabase::WeaponInformationMap.end() || !it->second) {
    platform::Log::Errorf("DriverScript: no weapon row for car {}; default driving", car->getId());
    MAX_SPEED = kDefaultMaxSpeed;
    MAX_ROTATE = kDefaultMaxRotate;
    ACCELERATE = kDefaultAccelerate;
    BRAKE = kDefaultBrake;
    return;
  }
  TuneCar(*it->second);
}

void DriverScript::TuneCar(const UserWeaponInfo& row) {
  // The car rows carry the driving figures in these four columns.
  MAX_SPEED = Or(static_cast<float>(row.getSpreadSpeed()), kDefaultMaxSpeed);
  MAX_ROTATE = Or(static_cast<float>(row.getSpreadMaxEffect()), kDefaultMaxRotate);
  ACCELERATE = Or(static_cast<float>(row.getSpreadCoolDown()), kDefaultAccelerate);
  BRAKE = Or(static_cast<float>(row.getShotInterval()), kDefaultBrake);
}

void DriverScript::Drive(platform::Vec3 input) {
  const float s = input.z;
  turnRatio = 0;
  if (isDrifting || isTileBiting) {
    rotate = s * MAX_ROTATE * 10 * 1.3f;
  } else {
    rotate = s * MAX_ROTATE * (speed >= 0 ? 10.0f : -10.0f);
    // Below speed 5 the turn fades in proportion: at 2.5 the car turns at half rate, and a
    // standing car cannot spin.
    if (isSpeedAffectRotate) rotate *= std::min(std::abs(speed), 5.0f) / 5.0f;
  }
  turnRatio = s * 10;
}

void DriverScript::StepTheCar(bool pressed) {
  stepping = pressed;
  // Arms one brake sound, which BrakeTheCar uses up; a pedal call below speed 3 does not arm it.
  if (speed >= 3) canBrake = true;
}

void DriverScript::BrakeTheCar(bool pressed) {
  braking = pressed;
  if (canBrake) {
    canBrake = false;
    SoundHandler::Play("CarEnd");
  }
}

void DriverScript::SwitchCarSound(bool on) {
  if (!on) {
    Unschedule(kLoopSound);
    Unschedule("StartCarSound");
    return;
  }
  SoundHandler::Play("CarStart");
  Schedule("StartCarSound", 1.2f, [this] {
    if (!IsScheduled(kLoopSound)) ScheduleRepeating(kLoopSound, 0, 1.0f, [this] { LoopCarSound(); });
  });
}

void DriverScript::LoopCarSound() { SoundHandler::Play("CarIng"); }

void DriverScript::TrunLeft() {
  turnRatio = 1;
  rotate = MAX_ROTATE * platform::Time::delta;
}

void DriverScript::TrunRight() {
  turnRatio = -1;
  rotate = -MAX_ROTATE * platform::Time::delta;
}

void DriverScript::Accelerate(float dt) {
  // At rest the model stands turned by 180 degrees, so a negative side speed, going against its
  // forward axis, is what carries the car ahead.
  if (isDrifting)
    speed_side -= ACCELERATE * dt;
  else
    speed += ACCELERATE * dt;
}

void DriverScript::Brake(float dt) {
  speed -= BRAKE * dt;
  // Near and below 0 the brake counts twice to build up reverse: at the default 3, a single share
  // would only cancel the rolling resistance of 3.
  if (speed <= 0.5f) speed -= BRAKE * dt;
  if (isDrifting || isTileBiting) speed_side -= BRAKE * dt;
}

void DriverScript::OnUpdate() {
  if (!IsEngineOn) return;
  const float dt = platform::Time::delta;
  if (autoStep) {
    Accelerate(dt);
  } else {
    if (stepping) Accelerate(dt);
    if (braking) Brake(dt);
  }
  // Not stopped at 0: the speed swings around it by less than a step.
  if (speed > 0)
    speed -= kRolling * dt;
  else if (speed < 0)
    speed += kRolling * dt;
  speed = std::clamp(speed, -MAX_SPEED, MAX_SPEED);
  speed_side = std::clamp(speed_side, -MAX_SPEED, MAX_SPEED);

  auto& t = transform();
  t.SetPosition(t.position() + t.forward() * (speed * dt));
  auto* car = CarController::GetInstance().get();
  auto* model = car ? car->GetModel() : nullptr;
  if (isDrifting || isTileBiting) {
    if (model) t.SetPosition(t.position() + model->transform().forward() * (speed_side * dt));
  } else {
    auto e = t.localEulerAngles();
    e.y += rotate * dt;
    e.y += forceRotate * dt;
    t.SetLocalEulerAngles(e);
  }
  DriftCheck(dt);
  turning = false;
  speeding = false;
  if (auto* smoke = Smoke_Part.get()) {
    if (speed > 3 && !smoking) {
      smoke->Play();
      smoking = true;
    } else if (speed <= 3 && smoking) {
      smoke->Stop();
      smoking = false;
    }
  }
}

void DriverScript::DriftCheck(float dt) {
  // As turnRatio is ten times the input, steering of 0.05 is enough to start a drift. It ends at
  // speed 5, or after 0.75 seconds with the steering below 0.03.
  if (speed >= 12 && braking && std::abs(turnRatio) >= 0.5f && !isDrifting) StartDrift();
  if (isDrifting) {
    if (speed <= 5) {
      EndDrift();
    } else if (std::abs(turnRatio) < 0.3f) {
      notwheelingTime += dt;
      if (notwheelingTime >= 0.75f) EndDrift();
    } else {
      notwheelingTime = 0;
    }
  }
  if (isDrifting || isTileBiting) {
    driftRotate += rotate * dt;
    auto* car = CarController::GetInstance().get();
    if (car) car->ShadowWithModel();
    if (!isTileBiting && car) car->SetModelDrift(driftRotate - 180);
  }
}

void DriverScript::StartDrift() {
  if (auto* mark = BrakeTileMark.get()) mark->SetActive(true);
  notwheelingTime = 0;
  driftRotate = 0;
  isDrifting = true;
}

void DriverScript::EndDrift() {
  isDrifting = false;
  isTileBiting = true;
  auto& t = transform();
  auto e = t.localEulerAngles();
  // The object takes over the heading the model reached: from 30 degrees with a drift of 40 it
  // turns to 70, while the model swings back to 180 locally.
  platform::Tweens::RotateEuler(t, {e.x, e.y + driftRotate, e.z}, kTileBiteTime);
  platform::Ref<DriverScript> self(*this);
  auto done = [self] {
    auto* d = self.get();
    if (!d) return;
    d->isTileBiting = false;
    // The slide's pace carries on forwards: a side speed of -9 becomes a speed of 9.
    d->speed = -d->speed_side;
    d->speed_side = 0;
    if (auto* mark = d->BrakeTileMark.get()) mark->SetActive(false);
    if (auto* car = CarController::GetInstance().get()) car->ShadowWithModel();
    d->driftRotate = 0;
  };
  auto* car = CarController::GetInstance().get();
  auto* model = car ? car->GetModel() : nullptr;
  if (!model) {
    done();
    return;
  }
  platform::Tweens::RotateEuler(model->transform(), {0, 180, 0}, kTileBiteTime).OnComplete(done);
}

}  // namespace game
