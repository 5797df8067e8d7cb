#include "shooter/run/CarController.h"

#include <cmath>

#include "data/Debug.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/MapDataHolder.h"

namespace game {
namespace {

void ShowObject(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

// World yaw in 0 to 360.
float Yaw(const platform::SceneObject& o) {
  float y = std::fmod(o.transform().eulerAngles().y, 360.0f);
  return y < 0 ? y + 360.0f : y;
}

}  // namespace

void CarController::OnCreate() {
  instance = *this;
  if (auto* agent = navMeshAgent()) maxSpeed = agent->speed();
}

platform::NavAgent* CarController::navMeshAgent() {
  if (!_navMeshAgent.get())
    if (auto* a = object().Get<platform::NavAgent>()) _navMeshAgent = *a;
  return _navMeshAgent.get();
}

// ---- set-ups -------------------------------------------------------------------------------

void CarController::SeatPlayer(int32_t seat) {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) return;
  isInUse = true;
  isPlayerDrivning = seat == 1;
  if (seat == 0) player->SetCarMode(true);
  if (seat == 1) player->SetDriverMode(true);
  if (seat == 2) player->SetTankCarMode();
}

void CarController::Setup() {
  ShowObject(model, true);
  isUpdateTower = false;
  isHighway = false;
  placeCar();
  SeatPlayer(0);
  setupCar();
  ShowObject(TankCart, false);
}

void CarController::Setup_Drive() {
  ShowObject(model, true);
  isUpdateTower = false;
  isHighway = false;
  carMode = VehicleMode::PlayerDriving;
  placeCar();
  SeatPlayer(1);
  setupCar();
  ShowObject(TankCart, false);
}

void CarController::Setup_TankCart() {
  isUpdateTower = true;
  isHighway = false;
  placeCar();
  SeatPlayer(2);
  setupCar();
  ShowObject(model, false);
  ShowObject(TankCart, true);
}

void CarController::Setup_Empty() {
  ShowObject(model, true);
  isUpdateTower = false;
  isHighway = false;
  setupCar();
  carMode = VehicleMode::Parking;
  ShowObject(TankCart, false);
}

void CarController::Setup_Highway() {
  isHighway = true;
  carMode = VehicleMode::Highway;
  SeatPlayer(0);
  setupCar();
}

void CarController::placeCar() {
  MapDataHolder* map = MapDataHolder::GetInstance().get();
  if (!map) return;
  platform::Vec3 p = map->GetRandomEdgeStartPoint();
  object().transform().SetPosition(p);
  if (auto* agent = navMeshAgent()) {
    agent->Warp(p);
    agent->SetDestination(p);
  }
}

// ---- equipped car and model --------------------------------------------------------------------

void CarController::setupCar() {
  const auto& equipped = *StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = equipped.find(UserKey::Car_EquipPos_Id);
  UserCar = it == equipped.end() ? nullptr : it->second;
  if (!UserCar) {
    Debug::LogError("CarController: no car equipped");
    return;
  }
  SwitchCar(UserCar->getIndex());
}

void CarController::SwitchCar(int32_t index) {
  if (auto* old = model.get()) platform::DestroyNow(*old);
  model = nullptr;
  std::string path = std::string(kCarPrefix) + platform::TextFormat::Format("{0}", {index});
  platform::Ref<platform::SceneObject> pf = platform::Assets::LoadTemplate(path);
  platform::SceneObject* t = pf.get();
  if (!t) return;  // logged by Assets
  platform::SceneObject& m = platform::Clone(*t, &object().transform());
  m.SetActive(true);
  m.transform().SetLocalScale({1, 1, 1});
  m.transform().SetLocalPosition({0, 0, 0});
  m.transform().SetLocalEulerAngles({0, 180, 0});
  model = m;
}

void CarController::RefreshCar() {
  setupCar();
  if (auto* player = PlayerController::GetInstance().get()) player->RefreshShield();
  ReviveCar();
}

void CarController::ReviveCar() {
  isAlive = true;
  isWrecked = false;
  if (auto* m = model.get()) {
    m->transform().SetLocalPosition({0, 0, 0});
    m->transform().SetLocalEulerAngles({0, 180, 0});
  }
  ShowObject(CarEnterColl, true);
  ShowObject(CarShadow, true);
}

void CarController::SetModelDrift(float yaw) {
  if (auto* m = model.get()) m->transform().SetLocalEulerAngles({0, yaw, 0});
}

void CarController::ShadowWithModel() {
  auto* m = model.get();
  auto* s = CarShadow.get();
  if (m && s) s->transform().SetLocalEulerAngles(m->transform().localEulerAngles() + platform::Vec3{90, 180, 0});
}

// ---- self-driving ------------------------------------------------------------------------------

void CarController::GameStart() {
  isGameStarted = true;
  if (!object().activeInHierarchy()) return;
  if (carMode == VehicleMode::Driving)
    moveTo(StartAndGoPos);
  else if (carMode == VehicleMode::AutoMapRun_Smooth && !isHighway)
    nextPos();
}

void CarController::moveTo(platform::Vec3 p) {
  if (auto* agent = navMeshAgent()) {
    agent->Resume();
    agent->SetDestination(p);
  }
  CarMove();
}

void CarController::CarMove() {
  if (auto* smoke = psSmoke.get()) smoke->emissionEnabled = true;
}

void CarController::StopMove() {
  if (auto* smoke = psSmoke.get()) smoke->emissionEnabled = false;
  ShowObject(carIngSound, false);
}

void CarController::nextPos() {
  MapDataHolder* map = MapDataHolder::GetInstance().get();
  if (!map) return;
  platform::SceneObject* aimer = Aimer.get();
  platform::SceneObject* dot = Dot.get();
  platform::Vec3 p = map->GetRandomGenPoint();
  if (aimer && dot) {
    for (int picks = 0;; ++picks) {
      dot->transform().SetPosition(p);
      aimer->transform().LookAt(p);
      if (std::fabs(Yaw(object()) - Yaw(*aimer)) <= 100.0f || picks >= 201) break;
      p = map->GetRandomGenPoint();
    }
  }
  if (auto* agent = navMeshAgent()) agent->SetDestination(p);
}

void CarController::OnUpdate() {
  FPSGameCanter* run = FPSGameCanter::GetInstance().get();
  if (!run || !run->IsGameStarted()) return;
  if (!isHighway)
    if (auto* agent = navMeshAgent()) {
      float left = agent->remainingDistance();
      if (carMode == VehicleMode::AutoMapRun_Smooth) {
        if (left <= 5.0f) nextPos();
      } else if (left <= stopDistance) {
        StopMove();
      }
    }
  if (isUpdateTower) {
    RotateTower();
    canno_CD -= platform::Time::delta;
  }
  if (auto* body = RigBody.get()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

void CarController::BoostSpeed() {
  if (auto* agent = navMeshAgent()) agent->SetSpeed(maxSpeed * 1.4f);
  if (!IsScheduled("recoverSpeed")) Schedule("recoverSpeed", 2.5f, [this] { recoverSpeed(); });
}

void CarController::recoverSpeed() {
  if (auto* agent = navMeshAgent()) agent->SetSpeed(maxSpeed);
}

void CarController::RotateTower() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player || !player->RotateBody.get()) return;
  platform::Vec3 e = player->RotateBody->transform().localEulerAngles();
  if (auto* tower = TankTower.get()) tower->transform().SetLocalEulerAngles({0, e.y, 0});
  if (auto* gun = TankGun.get()) gun->transform().SetLocalEulerAngles({e.x, 0, 0});
}

void CarController::UseRocket() {
  if (canno_CD > 0) return;
  Bullet_Manager* factory = Bullet_Manager::GetInstance().get();
  if (!factory) return;
  platform::SceneObject* muzzle = TankShootPos.get() ? TankShootPos.get() : &object();
  Bullet_Self& b = factory->MakeRocketBullet();
  b.Setup_time(muzzle->transform().position(), muzzle->transform().eulerAngles(), 50, 5, 1000, BulletType::Normal);
  b.SetExplode(200, 8);
  b.SetisPlayer();
  canno_CD = CANNO_CD_MAX;
}

}  // namespace game
