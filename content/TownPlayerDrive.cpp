// The town player at the wheel of the town car on the way to a gate: walked
// into the parked car's boarding area, in by the HUD's enter button, driven
// by the pedals and the stick along the streets, across with the car, and
// down by the leave button on the next map.
#include "TownPlayer.h"

#include <algorithm>
#include <cmath>

#include "data/UserSetting.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"

namespace content {
namespace {

game::PlayerController* Player() { return game::PlayerController::GetInstance().get(); }

bool Shown(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }

platform::SceneObject* Child(platform::SceneObject* parent, std::string_view path) {
  if (!Shown(parent)) return nullptr;
  platform::Transform* t = parent->transform().Find(path);
  return t ? &t->object() : nullptr;
}

float Flat(platform::Vec3 a, platform::Vec3 b) {
  a.y = b.y = 0;
  return (a - b).magnitude();
}

// The signed turn from `from`'s heading to `to`'s, in radians.
float TurnBetween(platform::Vec3 from, platform::Vec3 to) {
  const float turn = platform::Math::Atan2(to.x, to.z) - platform::Math::Atan2(from.x, from.z);
  return std::atan2(std::sin(turn), std::cos(turn));
}

platform::Transform& MovingBody(game::PlayerController& p) {
  return p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform();
}

}  // namespace

bool TownPlayer::DriveToGate(double now) {
  game::PlayerController& p = *Player();
  auto* car = game::CarController::GetInstance().get();
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* town = game::BigMapCenter::GetInstance().get();
  if (!car || !hud || !town) return false;
  const int32_t here = town->GetCurrentMapPos();
  if (p.GetIsDrivingCar()) {
    // At the wheel for another reason (a hunt's car kept): not this errand's.
    if (!KeepsTheWheel()) return false;
    DriveAlong(gateAt_, now);
    return true;
  }
  if (carTriedOn_ == here) return false;
  // The car on the street is the car tutorial's gift: before it, the car's
  // boarding area shows no button.
  if (game::StaticHelper::GetUserSetting(game::UserKey::Tutor_CarLincese)->getIntValue() < 1 || !car->isAlive ||
      !Shown(&car->object()) || !Shown(car->CarEnterColl.get()))
    return false;
  const platform::Vec3 board = car->CarEnterColl->transform().position();
  if (carWalkFrom_ < 0) {
    // Only a car on the way is worth the walk.
    if (Flat(MovingBody(p).position(), board) > kCarWalk || Flat(board, gateAt_) > Flat(MovingBody(p).position(), gateAt_) + kCarWalk) {
      carTriedOn_ = here;
      return false;
    }
    carWalkFrom_ = now;
    carWay_ = NavWay{};
  }
  if (now - carWalkFrom_ >= kBoardLimit) {
    carTriedOn_ = here;
    carWalkFrom_ = -1;
    return false;
  }
  // Beside the car its enter button shows (one button serves the car and the
  // helicopter: the car's when it was the car that was touched).
  if (Shown(hud->EnterCarBtn.get()) && !hud->enterIsHeli) {
    Stop();
    if (now - lastTap_ >= kScreenStep) Tap(hud->EnterCarBtn.get(), now);
    return true;
  }
  WalkTo(board, kCarReach);
  return true;
}

bool TownPlayer::KeepsTheWheel() {
  game::PlayerController* p = Player();
  if (p && p->GetIsDrivingCar() && carWalkFrom_ >= 0 && phase_ == Phase::ToGate) {
    // In through the enter button just now.
    carWalkFrom_ = -1;
    carBoarded_ = true;
    carCrossCounted_ = false;
    if (auto* town = game::BigMapCenter::GetInstance().get()) carTriedOn_ = town->GetCurrentMapPos();
    ++carsBoarded_;
  }
  if (!carBoarded_ || !p || !p->GetIsDrivingCar()) {
    carBoarded_ = false;
    return false;
  }
  if (phase_ == Phase::ToGate) return true;
  if (phase_ != Phase::Crossing) return false;
  // The car crosses with its driver; on the new map the driver gets down.
  if (!carCrossCounted_) {
    carCrossCounted_ = true;
    carParkPending_ = true;
    parkFrom_ = -1;
    ++carCrossings_;
  }
  return p->isGoingMap || p->IsLockedStreetUI;
}

bool TownPlayer::ParkTheCar(double now) {
  game::PlayerController* p = Player();
  auto* town = game::BigMapCenter::GetInstance().get();
  auto* driver = game::DriverScript::GetInstance().get();
  if (!carParkPending_ || !p || !p->GetIsDrivingCar() || !town || !driver || p->isGoingMap || p->IsLockedStreetUI) {
    carParkPending_ = false;
    return false;
  }
  const platform::SceneObject* park = town->TownPoint(game::BigMapCenter::kCarPoint);
  if (parkFrom_ < 0) parkFrom_ = now;
  if (!park || now - parkFrom_ >= kParkLimit) {
    carParkPending_ = false;
    return false;
  }
  const platform::Vec3 at = driver->transform().position();
  const float left = Flat(at, park->transform().position());
  const float speed = std::abs(driver->speed);
  // There, and standing: down by the leave button.
  if (left <= kParked && speed < kStopped) {
    carParkPending_ = false;
    ++carsParked_;
    return false;
  }
  // On the brake from where it stops there (braking and rolling take 6 a
  // second; backwards the accelerator brakes), else on towards it.
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (hud && speed >= kStopped && left <= speed * speed / 12.0f + kParked) {
    hands_.ReleasePad();
    hands_.Stick(kStickPath, {0, 1.0f});
    hands_.Hold(driver->speed > 0 ? hud->Car_Brake.get() : hud->Car_Step.get());
    return true;
  }
  DriveAlong(park->transform().position(), now);
  return true;
}

void TownPlayer::DriveAlong(platform::Vec3 to, double now) {
  game::PlayerController& p = *Player();
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* driver = game::DriverScript::GetInstance().get();
  if (!hud || !driver) return;
  const platform::Transform& car = driver->transform();
  const platform::Vec3 at = car.position();
  if (drivenFrom_ < 0) drivenFrom_ = now;
  // Round the houses by the streets' way, as on foot.
  const platform::Vec3 corner = carWay_.Next(at, to, now);
  platform::Vec3 d = corner - at;
  d.y = 0;
  const platform::Vec3 ahead = car.forward();
  const float off = TurnBetween(ahead, d);
  const bool back = now < reverseUntil_;
  // Full lock beyond a quarter turn; backwards the wheel turns the other way.
  const float steer = std::clamp(off / 0.8f, -1.0f, 1.0f) * (back ? -1.0f : 1.0f);
  hands_.Stick(kStickPath, {steer, 1.0f});
  if (driver->isDrifting && !drifting_) ++drifts_;
  drifting_ = driver->isDrifting;
  // A glance at a near corner that lies well off the nose; once past it the
  // view is put back over the bonnet by the car camera button.
  if (const platform::SceneObject* eye = p.TheCam.get()) {
    const float away = std::abs(TurnBetween(ahead, eye->transform().forward())) * platform::Math::Rad2Deg;
    const bool glance = !back && d.magnitude() < kGlance && std::abs(off) * platform::Math::Rad2Deg > 2 * kViewOffCar;
    if (glance) {
      if (!hands_.padDown()) ++glances_;
      Look(corner + platform::Vec3{0, 1, 0}, true);
    } else {
      hands_.ReleasePad();
      if (away > kViewOffCar && now - lastTap_ >= kScreenStep &&
          Tap(Child(hud->CarDrivingBtn.get(), "CarCamBtn"), now)) {
        ++carCamResets_;
        return;
      }
    }
  }
  // Stuck against a house or a wall: backwards on the brake for a moment.
  if (driveCheckSince_ < 0 || now - driveCheckSince_ >= kStuckCheck) {
    if (driveCheckSince_ >= 0 && now >= reverseUntil_ && Flat(at, driveCheckAt_) < kStuckMove) {
      reverseUntil_ = now + kReverse;
      ++reverses_;
    }
    driveCheckAt_ = at;
    driveCheckSince_ = now;
  }
  // A sharp turn at speed: the brake until the wheel brings the nose round.
  const bool turning = !back && std::abs(off) > kAimedAt && driver->speed > kTurnSpeed;
  if (turning && !braking_) ++brakings_;
  braking_ = turning;
  hands_.Hold(back || turning ? hud->Car_Brake.get() : hud->Car_Step.get());
}

}  // namespace content
