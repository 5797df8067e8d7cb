/*
 * Moves one car by three drivers and picks between them with flags. OnUpdate looks at
 * drivingToBattle_ first, then at isOnHighway, and runs the map chase when neither is set. On the
 * highway the per-frame step does nothing: tweens, trigger callbacks and delayed calls move the
 * car, so its agent is kept from writing the transform. Damage arrives through Damaged, and Die
 * splits by mode: a map car stops, while a highway car goes through FlyBack and DriveBack and
 * becomes alive again at local X 0. A setup call has to come before GameStart, since it sets the
 * mode, the hit points and the place.
 */
#include "shooter/actors/PoliceCarController.h"

#include <cmath>
#include <string>

#include "city/world/BattleManager.h"
#include "city/world/PoliceEventHandler.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/SmoothCamera.h"
#include "platform/base/Bounds.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "shooter/actors/EnemyController.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/town/MapDataHolder.h"

namespace game {

namespace {

using platform::Ease;
using platform::Vec3;

// The counter is raised before it is returned, so an id from here is not 0, the value the id
// fields hold before their first tween.
int32_t NewTweenId() {
  static int32_t next = 0x50430000;
  return ++next;
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

// The agent is looked up on first use and kept. A failed lookup is tried again on the next call,
// and callers have to handle null.
platform::NavAgent* PoliceCarController::navMeshAgent() {
  if (!_navMeshAgent.get()) _navMeshAgent = object().Get<platform::NavAgent>();
  return _navMeshAgent.get();
}

// The first car created claims the shared instance, and later ones leave it alone while it is
// alive. The agent's speed is recorded here, before the close-range slowdown changes it; without
// an agent maxSpeed keeps its default of 30.
void PoliceCarController::OnCreate() {
  if (!instance.get()) instance = platform::Ref<PoliceCarController>(*this);
  if (auto* a = navMeshAgent()) maxSpeed = a->speed();
}

// Offsets are local Z values. The inner lanes -1 and 1 lie 7 apart and each outer lane lies 4
// further out, so a change from lane 1 to lane 2 slides the car from -7 to -11.
float PoliceCarController::LaneOffset(int32_t lane) {
  switch (lane) {
    case -2: return 4;
    case -1: return 0;
    case 1: return -7;
    case 2: return -11;
    default: return 0;
  }
}

// ---- the map chase ----------------------------------------------------------------------------------

void PoliceCarController::OnUpdate() {
  if (drivingToBattle_) {
    // The raid car has arrived once its path is known and little is left.
    platform::NavAgent* a = navMeshAgent();
    drivingTime_ += platform::Time::delta;
    const bool arrived = a && !a->pathPending() && a->remainingDistance() < kArrivalDistance;
    // Without an agent `arrived` stays false, so the timeout is then the one way into the battle.
    if (arrived || drivingTime_ >= kArrivalTimeout) {
      if (!arrived) platform::Log::Warning("police car: no way to the battle car; the police fight where they are");
      // Cleared before the routine starts, so the next frame cannot start the battle a second
      // time.
      drivingToBattle_ = false;
      StartRoutine(InitPolice());
    }
    return;
  }
  if (isOnHighway) return;
  FPSGameCanter* run = FPSGameCanter::GetInstance().get();
  CarController* car = CarController::GetInstance().get();
  if (!run || !run->IsGameStarted() || !car) return;
  const float d = Vec3::Distance(transform().position(), car->transform().position());
  if (d < 8) car->BoostSpeed();
  // Close contact drops the agent to a tenth of its speed, 30 to 3, and books the recovery one
  // second later. The check on the booking keeps one recovery pending instead of a new one each
  // frame; if the cars are still close after it runs, the next frame slows the car again.
  if (d < 3) {
    if (auto* a = navMeshAgent()) a->SetSpeed(maxSpeed * 0.1f);
    if (!IsScheduled("recoverSpeed"))
      Schedule("recoverSpeed", 1.0f, [this] {
        if (auto* a = navMeshAgent()) a->SetSpeed(maxSpeed);
      });
  }
  // Near the end of its path the car takes a fresh target at once, without waiting for the
  // one-second repeat started in GameStart.
  if (auto* a = navMeshAgent(); a && a->remainingDistance() <= 8.5f) nextPos();
}

// The destination is the place where the player's car is at this moment. It does not move along
// with that car, which is why the call has to be repeated.
void PoliceCarController::nextPos() {
  CarController* car = CarController::GetInstance().get();
  platform::NavAgent* a = navMeshAgent();
  if (car && a) a->SetDestination(car->transform().position());
}

void PoliceCarController::Setup() {
  isAlive = true;
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp("Police Car");
  if (auto* map = MapDataHolder::GetInstance().get()) {
    const Vec3 at = map->GetRandomEdgeStartPoint();
    transform().SetPosition(at);
    if (auto* a = navMeshAgent()) {
      // The agent is warped to the same point as the transform, and its destination is that point
      // too, so the car waits there until nextPos gives it a target.
      a->Warp(at);
      a->SetDestination(at);
    }
  }
  MaxHP = HP = 200;
  for (auto& cop : ThePolice)
    if (auto* c = cop.get()) c->Setup_Car();
  if (auto* d = CarDetector.get()) d->SetActive(false);
}

void PoliceCarController::GameStart() {
  // A carrier hands the start to the vehicle it carries and books no mesh chase of its own.
  if (isCarrier) {
    if (auto* v = vehicle.get()) v->StartGame();
    return;
  }
  if (!object().activeInHierarchy()) return;
  nextPos();
  ScheduleRepeating("nextPos", 1.0f, 1.0f, [this] { nextPos(); });
}

void PoliceCarController::GameEnd() {
  if (!isCarrier) return;
  if (auto* v = vehicle.get()) v->Stop();
}

void PoliceCarController::Closing() {
  // Ends the repeat booked by GameStart, which would otherwise go on setting destinations.
  if (IsScheduled("nextPos")) Unschedule("nextPos");
}

// ---- the highway ------------------------------------------------------------------------------------

void PoliceCarController::Setup_Highway(int32_t lane, int32_t slot) {
  isFlying = false;
  highWayId = slot;
  isAlive = true;
  isOnHighway = true;
  MaxHP = HP = 200;
  for (auto& cop : ThePolice)
    if (auto* c = cop.get()) c->Setup_Car();
  // Only the inner lanes place the car here; with another lane value it keeps its present local
  // position.
  if (lane == -1) transform().SetLocalPosition({0, 0, 0});
  if (lane == 1) transform().SetLocalPosition({0, 0, -7});
  transform().SetLocalEulerAngles({0, 90, 0});
  if (auto* relay = Player_CR.get()) relay->AddTrigEnter([this](platform::Collider& c) { playerCutLine(c); });
  if (auto* a = navMeshAgent()) {
    // Lane changes and the chase are tweens on the transform. An agent that still wrote position
    // and rotation would work against them.
    a->SetUpdatePosition(false);
    a->SetUpdateRotation(false);
  }
  Player_RoadSide = lane;
  if (auto* d = CarDetector.get()) d->SetActive(true);
}

void PoliceCarController::SetupCarrier(int32_t lane, int32_t slot, platform::SceneObject& vehicleTemplate) {
  vehicle_pf = vehicleTemplate;
  isFlying = false;
  highWayId = slot;
  isAlive = true;
  isOnHighway = true;
  isCarrier = true;
  // The carrier's own body and officers are hidden, and the cloned vehicle takes their place as a
  // child, so each tween of the carrier moves it too.
  if (auto* b = CarBody.get()) b->SetActive(false);
  if (auto* f = PoliceForce.get()) f->SetActive(false);
  platform::SceneObject& copy = platform::Clone(vehicleTemplate, &transform());
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalEulerAngles({});
  vehicle = copy.Get<VehicleScript>();
  if (auto* v = vehicle.get()) v->SetHighWayMode(*this);
  copy.SetActive(true);
  if (lane == -1) transform().SetLocalPosition({0, 0, 0});
  if (lane == 1) transform().SetLocalPosition({0, 0, -7});
  transform().SetLocalEulerAngles({0, 90, 0});
  if (auto* relay = Player_CR.get()) relay->AddTrigEnter([this](platform::Collider& c) { playerCutLine(c); });
  if (auto* a = navMeshAgent()) {
    a->SetUpdatePosition(false);
    a->SetUpdateRotation(false);
  }
  Player_RoadSide = lane;
  if (auto* d = CarDetector.get()) d->SetActive(true);
}

// Traffic is told apart by object name, with case counting: a name with "Car" triggers a lane
// change unless it also holds "Police" or "Player".
void PoliceCarController::playerCutLine(platform::Collider& other) {
  if (isFlying) return;
  const std::string& n = other.object().name();
  if (Has(n, "Car") && !Has(n, "Police") && !Has(n, "Player")) CutLine();
}

void PoliceCarController::RetryLater() {
  Schedule("timeToCut", platform::Random::FloatRange(1, 3), [this] { CutLine(); });
}

// Inner lanes swerve outward at once and book a second call 1 to 3 seconds later. That call finds
// the car in an outer lane and brings it back if the inner lane is clear, or tries again later.
// From lane -1 the car goes to -2, then back to -1, where the sequence ends.
void PoliceCarController::CutLine() {
  if (isFlying) return;
  switch (Player_RoadSide) {
    case -2:
      if (SideClear(Player_Right.get())) TurnTo(-1);
      else RetryLater();
      break;
    case -1:
      RetryLater();
      TurnTo(-2);
      break;
    case 1:
      RetryLater();
      TurnTo(2);
      break;
    case 2:
      if (SideClear(Player_Left.get())) TurnTo(1);
      else RetryLater();
      break;
    default: break;
  }
}

// A missing side collider or a missing road counts as clear. The test uses the position of each
// listed car, so one that merely reaches into the area with its edge does not block.
bool PoliceCarController::SideClear(const platform::Collider* side) const {
  if (!side) return true;
  TheHighwayScript* road = TheHighwayScript::GetInstance().get();
  if (!road) return true;
  const platform::Bounds area = side->bounds();
  for (const auto& car : road->GetDumpCarList())
    if (car && area.Contains(car->transform().position())) return false;
  return true;
}

void PoliceCarController::TurnTo(int32_t lane) {
  const int32_t old = Player_RoadSide;
  Player_RoadSide = lane;
  isCarTurning = true;
  // The car faces 90 degrees when driving straight. A lower lane number lies at a higher Z, so
  // going from -1 to -2 turns the nose to 80, and going from 1 to 2 turns it to 100.
  const float angle = lane < old ? 80.0f : 100.0f;
  // The slide in element 0 lasts 0.6 seconds, as long as both rotations together, so it stands for
  // the whole turn. All three are killed before new ones start, or two turns would pull on the
  // same transform.
  if (platform::Tweens::IsTweening(turn_tweenId[0]))
    for (int32_t id : turn_tweenId) platform::Tweens::Kill(id);
  for (auto& id : turn_tweenId) id = NewTweenId();
  platform::Transform& t = transform();
  platform::Tweens::RotateEuler(t, {0, angle, 0}, 0.3f).SetEase(Ease::InOutCubic).SetId(turn_tweenId[1]);
  platform::Tweens::RotateEuler(t, {0, 90, 0}, 0.3f).SetDelay(0.3f).SetEase(Ease::InOutCubic).SetId(turn_tweenId[2]);
  platform::Tweens::MoveLocalZ(t, LaneOffset(lane), 0.6f)
      .SetEase(Ease::InOutCubic)
      .SetId(turn_tweenId[0])
      .OnComplete([this] { isCarTurning = false; });
}

void PoliceCarController::ChaseUp() {
  float seconds = 1;
  const float x = std::fabs(transform().localPosition().x);
  // A car moved up while driving back gets its crew back when it arrives,
  // as the drive back would have given it.
  bool revive = false;
  if (platform::Tweens::IsTweening(rebornTween_id)) {
    platform::Tweens::Kill(rebornTween_id);
    // 25 units a second is the pace of DriveBack, 150 units in 6 seconds. A car caught at local X
    // -50 therefore needs 2 seconds more. With neither tween running the move takes one second
    // from any distance.
    seconds = x / 25;
    revive = true;
  } else if (platform::Tweens::IsTweening(chaseTween_id)) {
    platform::Tweens::Kill(chaseTween_id);
    seconds = x / 25;
  }
  chaseTween_id = NewTweenId();
  platform::Tweens::MoveLocalX(transform(), 0, seconds).SetId(chaseTween_id).OnComplete([this, revive] {
    isAlive = true;
    if (auto* v = vehicle.get(); v && revive) v->CarReviveMan();
  });
}

// ---- hits and death ---------------------------------------------------------------------------------

void PoliceCarController::Damaged(float d) {
  HP -= d;
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SetBossHp(MaxHP != 0 ? HP / MaxHP : 0.0f);
  // isAlive lets the death run once, however many hits land after the points have run out.
  if (HP <= 0 && isAlive) {
    isAlive = false;
    Die();
  }
}

void PoliceCarController::Die() {
  isAlive = false;
  if (auto* p = trails.get()) p->Play();
  if (auto* p = policeExplode.get()) p->Play();
  if (isOnHighway) {
    // The road hears of the death at once, while the flight starts 0.3 seconds later.
    Schedule("FlyBack", 0.3f, [this] { FlyBack(); });
    if (auto* road = TheHighwayScript::GetInstance().get()) road->PoliceCarDie(highWayId);
  } else if (auto* a = navMeshAgent()) {
    a->Stop();
  }
  for (auto& cop : ThePolice)
    if (auto* c = cop.get()) c->CarDestroy();
}

void PoliceCarController::FlyBack() {
  // Lane changes are refused from here until DriveBack, including a retry booked before the car
  // was destroyed.
  isFlying = true;
  if (platform::Tweens::IsTweening(chaseTween_id)) platform::Tweens::Kill(chaseTween_id);
  platform::Transform& t = transform();
  // The flight back takes 7 seconds, and its end starts the return. The height tweens below fill
  // the first 3 seconds with four legs of 0.75, up to 6 and down to 3 twice; the car then stays at
  // height 3 until DriveBack puts it on the road.
  platform::Tweens::MoveLocalX(t, -150, 7).BindTo(*this).OnComplete([this] {
    if (auto* road = TheHighwayScript::GetInstance().get()) road->PokiceCarReborn(highWayId, object());
    if (auto* p = trails.get()) p->Stop();
    DriveBack();
  });
  platform::Tweens::MoveLocalY(t, 6, 0.75f).SetEase(Ease::OutCubic).BindTo(*this);
  platform::Tweens::MoveLocalY(t, 3, 0.75f).SetDelay(0.75f).SetEase(Ease::InCubic).BindTo(*this);
  platform::Tweens::MoveLocalY(t, 6, 0.75f).SetDelay(1.5f).SetEase(Ease::OutCubic).BindTo(*this);
  platform::Tweens::MoveLocalY(t, 3, 0.75f).SetDelay(2.25f).SetEase(Ease::InCubic).BindTo(*this);
  platform::Tweens::RotateEuler(t, {180, 180, 0}, 1.5f).SetEase(Ease::OutCubic).BindTo(*this);
  platform::Tweens::RotateEuler(t, {180, 270, 0}, 1.5f).SetDelay(1.5f).SetEase(Ease::OutCubic).BindTo(*this);
}

void PoliceCarController::DriveBack() {
  isFlying = false;
  HP = MaxHP;
  // Slots up to 2 return at Z 0 and higher ones at -7, the offsets of the two inner lanes.
  transform().SetLocalPosition({-150, 0, highWayId <= 2 ? 0.0f : -7.0f});
  transform().SetLocalEulerAngles({0, 90, 0});
  rebornTween_id = NewTweenId();
  platform::Tweens::MoveLocalX(transform(), 0, 6).SetId(rebornTween_id).OnComplete([this] {
    isAlive = true;
    if (auto* v = vehicle.get()) v->CarReviveMan();
  });
}

// ---- the city raid ----------------------------------------------------------------------------------

void PoliceCarController::StartCar() {
  hasPolice = true;
  if (auto* warning = PoliceEventHandler::instance.get()) warning->Play();
  object().SetActive(true);
  status = PoliceCarStatus::FindPlayer;
  platform::NavAgent* a = navMeshAgent();
  if (auto* spawns = RespawningPointManager::instance.get())
    if (platform::SceneObject* point = spawns->RandomTransportSpawningPosition()) {
      transform().SetRotation(point->transform().rotation());
      if (a) a->Warp(point->transform().position());
      else transform().SetPosition(point->transform().position());
    }
  BattleManager* battle = BattleManager::instance.get();
  // Given after the warp, so the path is planned from the spawning point.
  if (a && battle && battle->car) a->SetDestination(battle->car->transform().position());
  // Lifts the stop that InitPolice leaves on the agent at the end of a raid.
  if (a) a->Resume();
  if (auto* siren = policeComingSound.get()) siren->SetActive(GameData::localSound());
  drivingToBattle_ = true;
  drivingTime_ = 0;
}

platform::Routine PoliceCarController::InitPolice() {
  BattleManager* battle = BattleManager::instance.get();
  if (SmoothCamera* cam = SmoothCamera::instance.get()) {
    if (battle && !battle->polices.empty() && battle->polices[0]) cam->SetFocusTarget(&battle->polices[0]->object());
    cam->speed = cam->attackCameraSpeed;
    cam->SetZoomValue(0.5f);
  }
  if (auto* siren = policeComingSound.get()) siren->SetActive(false);
  if (auto* a = navMeshAgent()) a->Stop();
  co_await platform::Wait(0.1);
  // The manager is fetched again because the pointer taken before the wait may no longer be valid.
  if (BattleManager* b = BattleManager::instance.get()) b->InitPoliceBattle();
}

}  // namespace game
