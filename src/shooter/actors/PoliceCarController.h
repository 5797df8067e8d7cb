#pragma once
// The police car. One component, three uses: the map chase of the shooter
// world (it follows the player's car over the mesh with its officers), the
// highway chase (a copy in a lane slot carries an enemy vehicle, changes
// lanes around traffic, flies off the road when destroyed and drives back),
// and the city world's police raid (it drives to the battle car and its
// arrival starts the police battle).
#include <array>
#include <cstdint>
#include <vector>

#include "city/world/PoliceCarLink.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/Bullet_Self.h"

namespace platform {
class Collider;
class NavAgent;
class ParticleEmitter;
}  // namespace platform

namespace game {

class CollisionReflector_V;
class EnemyController;
class VehicleScript;

class PoliceCarController : public PoliceCarLink {
 public:
  // Agent distance left at which the raid car counts as arrived.
  static constexpr float kArrivalDistance = 3;
  // A raid car that finds no way to the battle car arrives after this long,
  // so the police battle never waits forever.
  static constexpr float kArrivalTimeout = 30;

  platform::Ref<platform::SceneObject> policeComingSound;
  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::NavAgent> _navMeshAgent;
  std::vector<platform::Ref<platform::SceneObject>> leftPoints;
  inline static platform::Ref<PoliceCarController> instance;
  std::vector<platform::Ref<EnemyController>> ThePolice;
  platform::Ref<platform::SceneObject> CarBody;
  platform::Ref<platform::SceneObject> PoliceForce;
  platform::Ref<platform::SceneObject> CarDetector;
  platform::Ref<CollisionReflector_V> Player_CR;
  platform::Ref<platform::Collider> Player_Left;
  platform::Ref<platform::Collider> Player_Right;
  platform::Ref<platform::SceneObject> vehicle_pf;
  platform::Ref<VehicleScript> vehicle;
  platform::Ref<platform::ParticleEmitter> trails;
  platform::Ref<platform::ParticleEmitter> policeExplode;
  std::array<int32_t, 3> turn_tweenId{};
  int32_t highWayId = -1;
  int32_t Player_RoadSide = 0;
  bool isCarTurning = false;
  bool isOnHighway = false;
  bool isAlive = true;
  bool isFlying = false;
  float MaxHP = 0;
  float HP = 0;
  float maxSpeed = 30;
  bool isCarrier = false;
  int32_t chaseTween_id = 0;
  int32_t rebornTween_id = 0;

  static platform::Ref<PoliceCarController> GetInstance() { return instance; }
  platform::NavAgent* navMeshAgent();

  void OnCreate() override;
  void OnUpdate() override;

  // ---- the map chase
  void Setup();
  void GameStart();
  void GameEnd();
  void Closing();

  // ---- the highway
  void Setup_Highway(int32_t lane, int32_t slot);
  void SetupCarrier(int32_t lane, int32_t slot, platform::SceneObject& vehicleTemplate);
  void ChangeHighWayId(int32_t slot) { highWayId = slot; }
  void ChaseUp();
  // The car's local offset across the road in a lane.
  static float LaneOffset(int32_t lane);

  // ---- hits
  bool GetIsAlive() const { return isAlive; }
  void BeingHit(Bullet_Self& bullet) { Damaged(bullet.GetDamage()); }
  void BeingHit(float damage) { Damaged(damage); }
  void Damaged(float d);
  void Die();

  void OpenDoor() {}
  void CloseDoor() {}

  // ---- the city raid
  void StartCar() override;

 private:
  void nextPos();
  void playerCutLine(platform::Collider& other);
  void CutLine();
  void TurnTo(int32_t lane);
  void RetryLater();
  bool SideClear(const platform::Collider* side) const;
  void FlyBack();
  void DriveBack();
  platform::Routine InitPolice();

  bool drivingToBattle_ = false;
  float drivingTime_ = 0;
};

}  // namespace game
