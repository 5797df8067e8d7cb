#pragma once
// A stage vehicle the player does not drive: an enemy car or helicopter with
// its NPC crew, the friendly car to keep alive, a car a highway police car
// carries. It owns its hit points, side, seats, movement mode, floating HP
// bar and death (crew killed, progress reported, helicopter crash).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/VehiclePosScript.h"
#include "shooter/actors/VehicleStrength.h"
#include "shooter/run/CarController.h"

namespace game {

class Bullet_Self;
class HpBarScript;
class PoliceCarController;
class TriggerPointScript;

class VehicleScript : public platform::Component {
 public:
  // A gunner that finds every seat after the driver's taken is refused.
  static constexpr const char* kCarFull = "The Car is Full";
  // Arrival radius of the wander and chase targets.
  static constexpr float kArrive = 2.0f;
  // Wander targets needing a sharper turn than this are drawn again.
  static constexpr float kMaxTurn = 100.0f;
  static constexpr int32_t kTurnRetries = 200;
  // The helicopter flies this high over the vehicle's origin.
  static constexpr float kHeliHeight = 7.5f;

  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::ParticleEmitter> psSmoke;
  platform::Ref<platform::SceneObject> carIngSound;
  platform::Ref<platform::BoxCollider> theCollider;
  platform::Ref<platform::SceneObject> DriverSeat;
  std::vector<platform::Ref<platform::SceneObject>> GuestSeat;
  platform::Ref<platform::SceneObject> OtherModel;
  platform::Ref<VehiclePosScript> vehiclePos;
  platform::Ref<platform::SceneObject> Shadow;
  platform::Ref<platform::SceneObject> Dot;
  platform::Ref<platform::SceneObject> Aimer;
  platform::Ref<platform::ParticleEmitter> hitLight;
  // Crew exits: 0 for the driver, 1 to 3 for gunners.
  std::vector<platform::Ref<platform::SceneObject>> PolicePosition;
  platform::Ref<NPCScript> Driver;
  std::vector<platform::Ref<NPCScript>> Guest;
  platform::Ref<TriggerPointScript> home_Trigger;
  platform::Ref<HpBarScript> HpBar;
  platform::Ref<PoliceCarController> policeCarrier;
  float MaxHP = 0;
  float HP = 0;
  // Written by the set-ups; damage does not use it.
  float defence = 0;
  bool isEnemy = false;
  bool isAlive = true;
  bool isStarted = false;
  bool isProtectTarget = false;
  VehicleMode mode = VehicleMode::Driving;
  platform::Ref<platform::ParticleEmitter> PoliceExplode;

  void OnUpdate() override;
  void OnDestroyed() override;

  // ---- set-up -------------------------------------------------------------------
  // Friendly or enemy side; the name suffix is how bullets tell them apart.
  void Setup();
  void Setup_Enemy();
  void SetStatus(float hp, float def);
  void SetStatus(VehicleStrength vs);
  // 200 + 200 x 0.02 x floor, defence 1.
  void SetFloorHP();
  // 300 + 300 x 0.05 x floor, defence 1.
  void SetFloorHP_ChaseCar();
  void SetProtectTarget(bool) { isProtectTarget = true; }
  // Loads "Prefabs/Car/car_<id>" as the model; choose it before seating the
  // crew, who sit on the model's seat points.
  void SwitchCar(int32_t id);
  void SetupHeli();
  void SetSmoothRunMode() { mode = VehicleMode::AutoMapRun_Smooth; }
  void SetNewPolice(VehicleMode m) { mode = m; }
  void SetHighWayMode(PoliceCarController& carrier);
  void SetHome(TriggerPointScript& point);
  void GetOnDriverSeat(NPCScript& npc);
  void GetOnGuestSeat(NPCScript& npc);

  // ---- run ------------------------------------------------------------------------
  void StartGame();
  void Stop();
  bool GetIsAlive() const { return isAlive; }

  // ---- movement ---------------------------------------------------------------------
  // Only in mode Driving: the driver's move requests.
  void DriveTo(platform::Vec3 position);
  void CarMove();
  void StopMove();
  void StopCar();
  void DownCarPolice();
  void CheckChaseUpPlayer();

  // ---- damage -----------------------------------------------------------------------
  void BeingHit(Bullet_Self& bullet);
  void BeingHit(float damage);
  void Die();
  void CarDie();
  void HeliDie();
  void CarReviveMan();

  // The HUD position (1334 x 750 reference frame, origin in the centre) of
  // the HP anchor, or (0, 2000, 0) behind the camera.
  platform::Vec3 HpBarPosition() const;

 private:
  void ChooseWanderTarget();
  void GoTo(platform::Vec3 position);
  void ReleaseCrew();
  void Release(NPCScript& npc, size_t exit);
  void RemoveHpBar();
  float Heading() const;
};

}  // namespace game
