#pragma once
// The one player car of both worlds. In the shooter world it carries the
// player as gunner, driver or in the tank seat, drives itself to a goal or
// loops around the map, turns the tank turret and fires its cannon. In the
// city world it drives itself from shop to shop and stops for the battles.
#include <cstdint>
#include <functional>
#include <memory>

#include "city/world/CityCarLink.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class Bullet_Self;
class UserWeapon;

enum class VehicleMode : int32_t {
  Driving = 0,
  AutoMapRun_Smooth = 1,
  AutoMapRun = 2,
  CheckPoint = 3,
  Helicopter = 4,
  Highway = 5,
  PlayerDriving = 6,
  Parking = 7,
  Police_CatchPlayer = 8,
  Police_Patrol = 9,
};

class CarController : public CityCarLink {
 public:
  static constexpr std::string_view kCarPrefix = "Prefabs/Car/car_";
  static constexpr float stopDistance = 2.0f;
  // How far past the road a self-driving stop may lie and still be reached.
  static constexpr float kStopReach = 12.0f;
  static constexpr float CANNO_CD_MAX = 1.0f;

  inline static platform::Ref<CarController> instance;
  static platform::Ref<CarController> GetInstance() { return instance; }

  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::NavAgent> _navMeshAgent;
  platform::Ref<platform::ParticleEmitter> psSmoke;
  platform::Ref<platform::SceneObject> carIngSound;
  platform::Ref<platform::SceneObject> Aimer;
  platform::Ref<platform::SceneObject> Dot;
  platform::Ref<platform::SceneObject> CarShadow;
  platform::Ref<platform::Body> RigBody;
  platform::Ref<platform::SceneObject> TankCart;
  platform::Ref<platform::SceneObject> TankTower;
  platform::Ref<platform::SceneObject> TankGun;
  platform::Ref<platform::SceneObject> TankShootPos;
  platform::Ref<platform::SceneObject> CarEnterColl;
  float maxSpeed = 30;
  std::shared_ptr<UserWeapon> UserCar;
  platform::Vec3 StartAndGoPos{};
  bool isAlive = true;
  bool isHighway = false;
  VehicleMode carMode = VehicleMode::Driving;
  bool isPlayerDrivning = false;
  bool isUpdateTower = false;
  float canno_CD = 0;

  platform::Ref<platform::SceneObject> CarReturner;
  platform::Ref<platform::SceneObject> PlayerPos;
  platform::Ref<platform::SceneObject> PlayerPos_Driver;
  platform::Ref<platform::SceneObject> TankSitPos;
  platform::Ref<platform::SceneObject> DownCarPoint;
  platform::Ref<platform::ParticleEmitter> Explode;
  platform::Ref<platform::SceneObject> PlayerBlocker;
  platform::Ref<platform::SceneObject> CarHitColl;
  int32_t hide_TweenId = 0;
  bool isGameStarted = false;

  // ---- the city route
  static constexpr float kArriveDistance = 4.0f;
  static constexpr float kFirstSearchRadius = 100.0f;
  static constexpr float kSearchRadiusStep = 10.0f;
  platform::Ref<MapShopInfo> preShop;
  platform::Ref<MapShopInfo> nextShop;
  bool _fixedCamera = false;
  platform::Ref<platform::SceneObject> teleportPs;
  // The victory pose's hold when the player's model has no "victory_3" clip.
  static constexpr float kVictorySeconds = 2.0f;
  // Whether a screen that pays no traffic hits (capture, tower) is shown.
  std::function<bool()> trafficPaysNothing;

  void StartAI() override;
  void StopAI() { StopAllRoutines(); }
  void InitBossStage() override;
  void InitPoliceStage() override;
  void InitResetFloor() override;
  void StopGame() override;
  void ContinueGame() override;
  void SetAgentStopped(bool stopped) override;
  void WarpToRandomRespawnPoint() override;
  void OpenDoor() {}
  void CloseDoor() {}
  void RandomNextShop();
  void RandomNextBoss();
  // The day card's end: the teleport effect plays once more and the car shows.
  void ReplayTeleport();
  // Distance from the car to the current target's location point; -1 without one.
  float DistanceToTarget();
  // The traffic hit, when the car's trigger meets a collider.
  void OnOverlapBegin(platform::Collider& other) override;
  void HitTraffic(platform::SceneObject& other);

  void OnCreate() override;
  void OnUpdate() override;

  platform::NavAgent* navMeshAgent();
  void Setup();
  void Setup_Drive();
  void Setup_TankCart();
  void Setup_Empty();
  void Setup_Highway();
  void dataInput() { setupCar(); }
  void SetMode(VehicleMode mode) { carMode = mode; }
  void SetStartGoPoint(platform::Vec3 p) { StartAndGoPos = p; }
  void GameStart();
  void DriveTo(platform::Vec3 p) { moveTo(p); }
  void BoostSpeed();
  void recoverSpeed();
  void StopMove();
  void CarMove();
  void setupCar();
  void SwitchCar(int32_t index);
  void RefreshCar();
  void ReviveCar();
  platform::SceneObject* GetModel() { return model.get(); }
  bool GetIsPlayerDrivingCar() const { return isPlayerDrivning; }
  void SetModelDrift(float yaw);
  void ShadowWithModel();
  // The tank cannon, at most once per cooldown.
  void UseRocket();

  // ---- boarding, leaving and the wreck
  void TakePlayer() { takePlayer(); }
  void GetIntoCar();
  void GetDownCar();
  void RetunrEverthing();
  void ReturnCar();
  void ReturnToMap();
  // Ducks the player below the car's edge, and back.
  void Hideplayer();
  void Showplayer();
  // A bullet on the car hurts the player while the car lives.
  void BeingHit(Bullet_Self& bullet);
  // The explosion effect (the player died in the car).
  void Explode_();
  void CarExplode();

 private:
  platform::Routine CityRoute();
  platform::Routine ShopWon();
  platform::Routine BossWon();
  platform::Routine Victory();
  platform::Routine PoliceBeaten();
  void FloorCleared();
  void StartTutorial(int32_t type);
  // On a boss floor whose shops are done: its tutorial (the boss button on
  // floor 3, the mask on floor 6) when the chain has reached it.
  void StartBossFloorTutorial();
  void Depart(AIStatus s);
  void FixCamera(float zoom);
  void RegenPlayer();
  // Where the current target shows on the HUD, for the reward fly-ins.
  platform::Vec3 TargetScreenPosition() const;
  static platform::Vec3 WorldToScreen(platform::Vec3 at);
  // The scattered experience icons; the experience lands with the first one.
  static void ExpFlyIn(platform::Vec3 at, int32_t amount, int32_t pieces);
  platform::Routine ReturnTraffic(platform::Ref<platform::SceneObject> traffic);
  void placeCar();
  void moveTo(platform::Vec3 p);
  void nextPos();
  void RotateTower();
  // Seats the player: as gunner (or in the tank seat), or as driver.
  void takePlayer();
  void takePlayer_Drive();
  void Board(platform::SceneObject* seat, platform::Quat localRotation);
  void returnPlayer();
  void standNearCar();
};

}  // namespace game
