/*
 * Controls one vehicle in two settings: the shooter run, where the player rides, drives, boards
 * and leaves it, and the city, where it travels from shop to shop and fights at each stop. In the
 * shooter the Setup calls place the car, seat the player and load the equipped model, GameStart
 * sends it off, and OnUpdate then watches the distance left. In the city StartAI runs CityRoute, a
 * polling state machine steered by status together with the battle manager's own status. The
 * won-battle routines are awaited inside it, so the route stands still until they end. Managers
 * are looked up again when needed, because they may be gone after a wait.
 */
#include "shooter/run/CarController.h"

#include <cmath>

#include "city/screens/TutorialManager.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/PopupRewardHandler.h"
#include "city/world/AnimatorHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/MapBuildingManager.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/SmoothCamera.h"
#include "city/world/TransportController.h"
#include "data/Debug.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Assets.h"
#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/nav/NavQuery.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/MapDataHolder.h"

namespace game {
namespace {

// Accepts an empty reference and does nothing then, so callers can switch optional parts without
// checking them.
void ShowObject(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

// World yaw in 0 to 360.
float Yaw(const platform::SceneObject& o) {
  // fmod keeps the sign of its input, so a negative yaw needs a full turn added: -90 becomes 270,
  // while 450 becomes 90.
  float y = std::fmod(o.transform().eulerAngles().y, 360.0f);
  return y < 0 ? y + 360.0f : y;
}

}  // namespace

// The agent's speed at creation is kept as the base value that BoostSpeed multiplies and
// recoverSpeed restores. A speed set on the agent later is therefore lost after a boost.
void CarController::OnCreate() {
  instance = *this;
  if (auto* agent = navMeshAgent()) maxSpeed = agent->speed();
}

// Looks the agent up on first use and caches it; while none is found, the next call searches
// again. The result can be null, which callers have to check.
platform::NavAgent* CarController::navMeshAgent() {
  if (!_navMeshAgent.get())
    if (auto* a = object().Get<platform::NavAgent>()) _navMeshAgent = *a;
  return _navMeshAgent.get();
}

// ---- set-ups -------------------------------------------------------------------------------

// ---- boarding, leaving and the wreck ----------------------------------------------------------

namespace {

BattleUIManager* Hud() { return BattleUIManager::GetInstance().get(); }

}  // namespace

// Shared by the passenger and driver set-ups. The body becomes a child of the seat at local zero,
// so it is carried along with the car. A null seat skips the seating but still switches the agent,
// physics and HUD over.
void CarController::Board(platform::SceneObject* seat, platform::Quat localRotation) {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) return;
  if (auto* body = player->MoveBody.get(); body && seat) {
    body->transform().SetParent(&seat->transform(), false);
    body->transform().SetLocalPosition({0, 0, 0});
    body->transform().SetLocalRotation(localRotation);
  }
  if (auto* rb = player->RotateBody.get()) rb->transform().SetLocalRotation(platform::Quat::identity());
  // The player's own agent must stop writing position and rotation, or it would work against the
  // seat that now carries the body. The kinematic body below keeps physics forces from doing the
  // same.
  if (auto* agent = player->nma.get()) {
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
  }
  if (auto* b = player->object().Get<platform::Body>()) b->SetKinematic(true);
  player->OpenShieldColor();
  if (auto* hud = Hud()) hud->OpenCarHp();
}

// Seats the player as a passenger or tank gunner. The seat depends on isUpdateTower, so that flag
// has to be set before this call.
void CarController::takePlayer() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) return;
  platform::SceneObject* seat = nullptr;
  if (isUpdateTower) {
    player->SetTankCarMode();
    seat = TankSitPos.get();
  } else {
    player->SetCarMode(true);
    seat = PlayerPos.get();
  }
  Board(seat, platform::Quat::Euler(0, 180, 0));
  // Runs 0.05 seconds later and fetches the HUD again at that time, so nothing is held in the
  // meantime.
  Schedule("HideEnterCar", 0.05f, [] {
    if (auto* hud = Hud()) hud->SwitchEnterCarUI(false);
  });
  if (auto* driver = DriverScript::GetInstance().get()) driver->SwitchEngine(false);
  ShowObject(PlayerBlocker, false);
}

// Seats the player at the wheel. Passenger mode is switched off before driver mode goes on, and
// the car's agent is stopped so that it does not steer along a path of its own while the player
// drives.
void CarController::takePlayer_Drive() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) return;
  player->SetCarMode(false);
  player->SetDriverMode(true);
  Board(PlayerPos_Driver.get(), platform::Quat::identity());
  if (auto* agent = navMeshAgent()) agent->SetStopped(true);
  ShowObject(PlayerBlocker, false);
}

// Boards first and then turns the HUD, camera and engine over to driving. GetDownCar reverses
// these switches, so a control added here usually needs its counterpart there.
void CarController::GetIntoCar() {
  takePlayer_Drive();
  if (auto* hud = Hud()) {
    hud->SwitchDownCarBtn(true);
    hud->SwitchEnterCarUI(false);
    hud->SwitchWheeling(1);
  }
  if (auto* player = PlayerController::GetInstance().get()) player->SwtichHighDriverCam(true);
  if (auto* hud = Hud()) {
    hud->SwitchDrivingCarUI(true);
    hud->SwitchJumpUI(false);
    hud->SwitchHealthPack(false);
  }
  if (auto* driver = DriverScript::GetInstance().get()) {
    driver->SwitchEngine(true);
    driver->SwitchCarSound(true);
  }
  isPlayerDrivning = true;
}

// Undoes the player's side of boarding: health display, car mode and place in the map hierarchy.
// It does not choose where the player stands; standNearCar and GetDownCar do that afterwards.
void CarController::returnPlayer() {
  if (auto* hud = Hud()) hud->OpenManHp();
  if (auto* player = PlayerController::GetInstance().get()) {
    player->OpenHpColor();
    player->SetCarMode(false);
    player->ReturnToMapPos();
  }
  ShowObject(PlayerBlocker, true);
}

// Puts the player at the exit point, facing the way the car faces. GetDownCar differs in keeping
// the driver's view direction.
void CarController::standNearCar() {
  PlayerController* player = PlayerController::GetInstance().get();
  auto* body = player ? player->MoveBody.get() : nullptr;
  auto* point = DownCarPoint.get();
  if (!body || !point) return;
  body->transform().SetPosition(point->transform().position());
  // The agent keeps a position of its own, so it is warped to the same point as the body;
  // otherwise the two would disagree.
  if (auto* agent = player->nma.get()) agent->Warp(point->transform().position());
  body->transform().SetLocalRotation(platform::Quat::identity());
  if (auto* rb = player->RotateBody.get()) rb->transform().SetRotation(transform().rotation());
}

void CarController::GetDownCar() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) return;
  auto* rb = player->RotateBody.get();
  // Taken in world space before the player is detached and turned, because those steps can change
  // what the view's local rotation means. It is put back once the body stands at the exit.
  const platform::Quat aim = rb ? rb->transform().rotation() : platform::Quat::identity();
  returnPlayer();
  player->OutDriverMode();
  if (auto* body = player->MoveBody.get(); body && DownCarPoint.get()) {
    const auto at = DownCarPoint.get()->transform().position();
    body->transform().SetPosition(at);
    if (auto* agent = player->nma.get()) agent->Warp(at);
    body->transform().SetLocalRotation(platform::Quat::identity());
  }
  // The player keeps looking where the driver looked.
  if (rb) rb->transform().SetRotation(aim);
  if (auto* hud = Hud()) {
    hud->SwitchDownCarBtn(false);
    hud->SwitchEnterCarUI(true);
    hud->SwitchWheeling(0);
  }
  player->SwtichHighDriverCam(false);
  if (auto* hud = Hud()) {
    hud->SwitchDrivingCarUI(false);
    hud->SwitchJumpUI(true);
    hud->SwitchHealthPack(true);
  }
  if (auto* driver = DriverScript::GetInstance().get()) {
    driver->SwitchCarSound(false);
    driver->ReleaseHandle();
  }
  isPlayerDrivning = false;
}

// A duck or rise still in progress is ended first, since it would go on changing the player's
// height after the return to the map.
void CarController::RetunrEverthing() {
  if (hide_TweenId != 0 && platform::Tweens::IsTweening(hide_TweenId)) platform::Tweens::Kill(hide_TweenId);
  returnPlayer();
  standNearCar();
  ShowObject(PlayerBlocker, true);
}

// Hands the car back to its agent and to physics. The move to the new parent comes before the
// agent resumes writing position and rotation.
void CarController::ReturnCar() {
  if (auto* returner = CarReturner.get()) transform().SetParent(&returner->transform(), true);
  if (auto* agent = navMeshAgent()) {
    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(true);
  }
  if (auto* body = RigBody.get()) body->SetKinematic(false);
}

void CarController::ReturnToMap() {
  if (auto* player = PlayerController::GetInstance().get()) player->ReturnToMapPos();
}

namespace {

// Each duck or rise of the player gets its own tween id.
int32_t NextDuckId() {
  // Ids start at 7121001, so a handed-out id is not 0, the value that the users of hide_TweenId
  // treat as no tween.
  static int32_t id = 7121000;
  return ++id;
}

}  // namespace

// Lowers the player to local height -1.2 in 0.2 seconds. The id is stored so that Showplayer or
// RetunrEverthing can cancel the movement halfway.
void CarController::Hideplayer() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) return;
  hide_TweenId = NextDuckId();
  platform::Tweens::MoveLocalY(player->transform(), -1.2f, 0.2f).SetId(hide_TweenId);
}

// Ends a duck still under way before rising, so that two tweens do not pull the same height in
// opposite directions. The rise starts from whatever height was reached.
void CarController::Showplayer() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) return;
  if (hide_TweenId != 0 && platform::Tweens::IsTweening(hide_TweenId)) platform::Tweens::Kill(hide_TweenId);
  hide_TweenId = NextDuckId();
  platform::Tweens::MoveLocalY(player->transform(), 0.0f, 0.2f).SetId(hide_TweenId);
}

// The hit is passed on to the player's car handling; a wrecked car ignores it.
void CarController::BeingHit(Bullet_Self& bullet) {
  if (!isAlive) return;
  if (auto* player = PlayerController::GetInstance().get()) player->BeingHit_Car(bullet);
}

void CarController::Explode_() {
  if (auto* e = Explode.get()) e->Play();
}

// Wrecks the car once: isAlive blocks further calls until ReviveCar sets it again. Entry is closed
// along with the shadow, while the model is thrown up and turned over.
void CarController::CarExplode() {
  if (!isAlive) return;
  StopMove();
  Explode_();
  ShowObject(CarShadow, false);
  ShowObject(CarEnterColl, false);
  if (auto* hud = Hud()) hud->SwitchEnterCarUI(false);
  if (auto* m = model.get()) {
    // The tween callback holds a reference instead of a raw pointer, because SwitchCar can destroy
    // this model while it is in the air. The fall is then skipped.
    platform::Ref<platform::SceneObject> ref(*m);
    platform::Tweens::MoveLocalY(m->transform(), 5.0f, 0.6f)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete([ref] {
          auto* mm = ref.get();
          if (!mm) return;
          platform::Tweens::MoveLocalY(mm->transform(), 2.0f, 0.6f)
              .SetEase(platform::Ease::InCubic)
              .OnComplete([] { platform::Tweens::DelayedCall(5.0f, [] {}); });
        });
    // The half turn lasts 1.2 seconds, the same as the 0.6 up and 0.6 down together, so the car
    // lands just as it is upside down. It ends at local height 2 instead of 0, and ReviveCar
    // resets both.
    platform::Tweens::RotateAround(m->transform(), platform::Vec3::left(), 180.0f, 1.2f)
        .SetEase(platform::Ease::Linear);
  }
  isAlive = false;
}

// Passenger set-up. The flags come first because takePlayer reads isUpdateTower, and the car is
// placed before the player boards it. Loading the model last does not disturb the seat reference
// used for boarding.
void CarController::Setup() {
  ShowObject(model, true);
  isUpdateTower = false;
  isHighway = false;
  placeCar();
  takePlayer();
  setupCar();
  ShowObject(TankCart, false);
}

// Same order as Setup, but the player takes the wheel and carMode records it, so GameStart gives
// the agent no destination.
void CarController::Setup_Drive() {
  ShowObject(model, true);
  isUpdateTower = false;
  isHighway = false;
  carMode = VehicleMode::PlayerDriving;
  placeCar();
  takePlayer_Drive();
  setupCar();
  ShowObject(TankCart, false);
}

// The ordinary model is hidden after setupCar, not before, because SwitchCar creates a new model
// and activates it. Hiding it earlier would leave both the car and the tank cart visible.
void CarController::Setup_TankCart() {
  isUpdateTower = true;
  isHighway = false;
  placeCar();
  takePlayer();
  setupCar();
  ShowObject(model, false);
  ShowObject(TankCart, true);
}

// Loads a parked car without moving it or seating anyone. GameStart has no branch for Parking, so
// the car stays put.
void CarController::Setup_Empty() {
  ShowObject(model, true);
  isUpdateTower = false;
  isHighway = false;
  setupCar();
  carMode = VehicleMode::Parking;
  ShowObject(TankCart, false);
}

// Leaves the car where it stands instead of calling placeCar. With isHighway set, OnUpdate also
// skips the agent's distance checks, and GameStart does not pick a map point.
void CarController::Setup_Highway() {
  isHighway = true;
  carMode = VehicleMode::Highway;
  takePlayer();
  setupCar();
}

// The agent is warped along with the object and given its own position as destination, so it has
// no distance to cover until GameStart or another call sends it somewhere.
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
  // A missing slot and a slot holding null are treated alike: the error is logged and the model
  // already in place stays. The model is switched before the driver script is tuned to the same
  // car.
  const auto& equipped = *StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = equipped.find(UserKey::Car_EquipPos_Id);
  UserCar = it == equipped.end() ? nullptr : it->second;
  if (!UserCar) {
    Debug::LogError("CarController: no car equipped");
    return;
  }
  SwitchCar(UserCar->getIndex());
  if (auto* driver = DriverScript::GetInstance().get()) driver->TuneCar(UserCar);
}

// Replaces the model with the template whose path is the prefix plus the index, so index 3 ends in
// "3". The old one is destroyed before loading, so a failed load leaves no model at all; code
// using model has to allow for that.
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
  // The model is mounted with a half turn relative to the car object. ReviveCar restores this same
  // pose, so the two must be changed together.
  m.transform().SetLocalEulerAngles({0, 180, 0});
  model = m;
}

// ReviveCar comes last so that it works on the newly loaded model and reopens a car that had been
// wrecked.
void CarController::RefreshCar() {
  setupCar();
  if (auto* player = PlayerController::GetInstance().get()) player->RefreshShield();
  if (auto* town = BigMapCenter::GetInstance().get()) town->SetupTheCar();
  ReviveCar();
}

// Reverses what CarExplode left behind: the lifted and overturned model, the closed entry and the
// hidden shadow. It does not start the car moving again.
void CarController::ReviveCar() {
  isAlive = true;
  if (auto* m = model.get()) {
    m->transform().SetLocalPosition({0, 0, 0});
    m->transform().SetLocalEulerAngles({0, 180, 0});
  }
  ShowObject(CarEnterColl, true);
  ShowObject(CarShadow, true);
}

// The yaw is absolute, not added to the present one, and clears pitch and roll. A value of 180 is
// the normal straight pose.
void CarController::SetModelDrift(float yaw) {
  if (auto* m = model.get()) m->transform().SetLocalEulerAngles({0, yaw, 0});
}

// Tilts the shadow by 90 degrees and turns it a further half turn from the model. With the model
// at its usual yaw of 180 the shadow gets (90, 360, 0), which is the same as yaw 0.
void CarController::ShadowWithModel() {
  auto* m = model.get();
  auto* s = CarShadow.get();
  if (m && s) s->transform().SetLocalEulerAngles(m->transform().localEulerAngles() + platform::Vec3{90, 180, 0});
}

// ---- self-driving ------------------------------------------------------------------------------

void CarController::GameStart() {
  // The flag is set even when the car is inactive; the early return below only keeps an inactive
  // car from being given a destination.
  isGameStarted = true;
  if (!object().activeInHierarchy()) return;
  if (carMode == VehicleMode::Driving)
    moveTo(StartAndGoPos);
  else if (carMode == VehicleMode::AutoMapRun_Smooth && !isHighway)
    nextPos();
}

// Sends the agent to a point, then turns on the driving effects. The agent is resumed first
// because an earlier stop would otherwise hold it in place despite the new destination.
void CarController::moveTo(platform::Vec3 p) {
  if (auto* agent = navMeshAgent()) {
    agent->Resume();
    // A stop drawn at random beside a point may lie past the road's edge:
    // the car then stops on the road nearest to it instead of standing
    // where it was set down for good.
    if (!agent->SetDestination(p) && agent->isOnNavMesh()) {
      // The search is limited to the agent's own area mask, so the replacement point is on ground
      // this car may use. An agent that is off the mesh skips this fallback altogether.
      const platform::NavLocation road =
          platform::NavQuery::Nearest(p, {kStopReach, kStopReach, kStopReach}, agent->areaMask());
      if (!road || !agent->SetDestination(road.point))
        platform::Log::Errorf("CarController '{}': no road within {} m of its stop ({}, {}, {})", object().name(),
                              kStopReach, p.x, p.y, p.z);
    }
  }
  CarMove();
}

// Starts only the smoke; the actual movement comes from the agent. CityRoute calls this on every
// poll while driving, so repeating it has to stay harmless.
void CarController::CarMove() {
  if (auto* smoke = psSmoke.get()) smoke->emissionEnabled = true;
}

// Ends the smoke and the driving sound but does not halt the agent. Where the car must really
// stand still, SetAgentStopped is called as well.
void CarController::StopMove() {
  if (auto* smoke = psSmoke.get()) smoke->emissionEnabled = false;
  ShowObject(carIngSound, false);
}

// Draws map points until one needs a moderate turn, using the aimer object to measure the
// direction. Without the aimer or the dot, the first point drawn is used.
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
      // Accepts yaw differences up to 100 degrees: from 90 to 150 is 60 and passes, from 90 to 250
      // is 160 and is redrawn. After 202 tested points the last one is taken regardless, so the
      // frame cannot hang here.
      if (std::fabs(Yaw(object()) - Yaw(*aimer)) <= 100.0f || picks >= 201) break;
      p = map->GetRandomGenPoint();
    }
  }
  if (auto* agent = navMeshAgent()) agent->SetDestination(p);
}

// Idle until the run has started. Roaming cars pick their next point 5 units before arriving, so
// they need not halt in between, while other cars switch their effects off within stopDistance.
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
    // Runs down below zero without harm, since UseRocket tests for a value above 0.
    canno_CD -= platform::Time::delta;
  }
  // Clears the speed that collisions give the physics body, so that bumps do not add drift to the
  // agent's movement.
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

// Splits the player's view between two parts: the turret takes the yaw and the gun takes the
// pitch. Both are local angles.
void CarController::RotateTower() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player || !player->RotateBody.get()) return;
  platform::Vec3 e = player->RotateBody->transform().localEulerAngles();
  if (auto* tower = TankTower.get()) tower->transform().SetLocalEulerAngles({0, e.y, 0});
  if (auto* gun = TankGun.get()) gun->transform().SetLocalEulerAngles({e.x, 0, 0});
}

// Fires from the muzzle, or from the car itself when no muzzle is set. The cooldown is restarted
// after the shot, so a call that finds no bullet manager costs nothing.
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

// ---- the city route ---------------------------------------------------------------------------

namespace {

SmoothCamera* Cam() { return SmoothCamera::instance.get(); }

// Focus none, extra zoom 0.
void ResetCamera() {
  if (SmoothCamera* c = Cam()) c->ResetCamera();
}

// Takes back the attack speed that FixCamera sets.
void BaseSpeed() {
  if (SmoothCamera* c = Cam()) c->speed = c->baseCameraSpeed;
}

// Returns -1 when there is no shop or it has no location. Callers must test for that, because a
// plain comparison with a radius would count it as very near.
float DistanceTo(const platform::SceneObject& from, const MapShopInfo* shop) {
  if (!shop || !shop->locationPoint.get()) return -1.0f;
  return (from.transform().position() - shop->locationPoint->transform().position()).magnitude();
}

}  // namespace

float CarController::DistanceToTarget() { return DistanceTo(object(), currentShop.get()); }

// Chooses the next stop at random from the nearest ring around the car that holds a usable shop.
// The current and previous shops are left out, so the car does not shuttle between two places
// while others exist.
void CarController::RandomNextShop() {
  MapBuildingManager* map = MapBuildingManager::instance.get();
  if (!map) return;
  // Without any shop but the current and the previous one the rings would
  // grow for ever: fall back to the previous shop (or keep the current one).
  bool anyOther = false;
  // Requires a location point as well, because the ring search skips shops without one. Counting
  // such a shop here would let the search below run without end.
  for (const auto& shop : map->mapShops)
    if (shop.get() && shop != currentShop && shop != preShop && shop->locationPoint.get()) anyOther = true;
  std::vector<MapShopInfo*> candidates;
  if (anyOther) {
    // The radius grows only while nothing was found. If the first ring is empty and the second
    // holds two shops, the choice is between those two and farther shops are not considered.
    for (float radius = kFirstSearchRadius; candidates.empty(); radius += kSearchRadiusStep)
      for (const auto& shop : map->mapShops) {
        MapShopInfo* s = shop.get();
        if (!s || shop == currentShop || shop == preShop) continue;
        const float d = DistanceTo(object(), s);
        if (d >= 0 && d <= radius) candidates.push_back(s);
      }
  } else if (MapShopInfo* back = preShop.get() ? preShop.get() : currentShop.get()) {
    Debug::LogWarning("CarController: no other shop on the map; going back to the previous one");
    candidates.push_back(back);
  }
  if (candidates.empty()) return;
  nextShop = *candidates[platform::Random::IntRange(0, static_cast<int32_t>(candidates.size()))];
  // The old target is saved before it is overwritten. With current A, previous B and pick C, the
  // result is previous A and current C, so both are excluded next time.
  preShop = currentShop;
  currentShop = nextShop;
}

// Draws the boss target from the police stations. With an empty list the current target stays, and
// the shop history used by RandomNextShop is left alone.
void CarController::RandomNextBoss() {
  MapBuildingManager* map = MapBuildingManager::instance.get();
  if (!map || map->mapPoliceStation.empty()) return;
  const auto& pick = map->mapPoliceStation[platform::Random::IntRange(0, static_cast<int32_t>(map->mapPoliceStation.size()))];
  currentShop = pick;
}

// Ends the routines running on this component first, so two routes cannot drive the same car. A
// win routine in progress is cut off too, which is the case ContinueGame makes up for.
void CarController::StartAI() {
  StopAllRoutines();
  StartRoutine(CityRoute());
}

// Prepares for the boss and parks the car. CityRoute has no way out of WaitingForInitBoss by
// itself; status must be set from outside for the car to leave.
void CarController::InitBossStage() {
  ResetCamera();
  BaseSpeed();
  status = AIStatus::WaitingForInitBoss;
  _fixedCamera = false;
  StartAI();
}

// Restarts the route in Waiting with the agent stopped. The police win is handled once status is
// AttackPolice and the battle reports its end.
void CarController::InitPoliceStage() {
  if (SmoothCamera* c = Cam()) c->SetZoomValue(0);
  BaseSpeed();
  _fixedCamera = false;
  status = AIStatus::Waiting;
  SetAgentStopped(true);
  StartAI();
}

// Leaves no route running, so the car does nothing more in the city until StartAI is called.
void CarController::InitResetFloor() {
  StopAllRoutines();
  ResetCamera();
  BaseSpeed();
  status = AIStatus::Waiting;
  _fixedCamera = false;
}

void CarController::StopGame() {
  StopAllRoutines();
  ResetCamera();
  BaseSpeed();
  status = AIStatus::Waiting;
  StopMove();
}

// Resumes from Idle, so the car picks a new shop instead of continuing to the old one.
void CarController::ContinueGame() {
  status = AIStatus::Idle;
  StartAI();
  // A stop just after a boss floor's last shop fell (the tower opened in
  // that moment) cut the won shop's routine before it started the floor's
  // boss tutorial, and nothing else starts it: the chain would stop there.
  BattleManager* battle = BattleManager::instance.get();
  TutorialManager* tutorial = TutorialManager::instance.get();
  const bool tutorialShown = tutorial && tutorial->group && tutorial->group->activeSelf();
  // Starts the tutorial only in the normal mode, with no shops left on a boss floor and no
  // tutorial on screen, so an open one is not started over.
  if (battle && battle->gameMode == GameModeStatus::Normal_SinglePlayer && GameData::targetShopCount() < 1 &&
      Formula::getIsBossStage(GameData::currentFloor()) && !tutorialShown)
    StartBossFloorTutorial();
}

void CarController::SetAgentStopped(bool stopped) {
  if (auto* agent = navMeshAgent()) agent->SetStopped(stopped);
}

// Moves the object first and then warps the agent to the same point, which would otherwise keep
// its old place on the mesh. Without a respawn point the car stays where it is.
void CarController::WarpToRandomRespawnPoint() {
  RespawningPointManager* points = RespawningPointManager::instance.get();
  platform::SceneObject* at = points ? points->RandomSpawningPosition() : nullptr;
  if (!at) return;
  object().transform().SetRotation(at->transform().rotation());
  object().transform().SetPosition(at->transform().position());
  if (auto* agent = navMeshAgent()) agent->Warp(at->transform().position());
}

// Common start for shop and boss trips; currentShop must be chosen beforehand. Clearing
// _fixedCamera lets FixCamera take effect again at the next stop, and the battle is initialised
// before the car arrives.
void CarController::Depart(AIStatus s) {
  BaseSpeed();
  if (auto* agent = navMeshAgent()) {
    if (MapShopInfo* shop = currentShop.get(); shop && shop->locationPoint.get())
      agent->SetDestination(shop->locationPoint->transform().position());
    agent->Resume();
  }
  status = s;
  _fixedCamera = false;
  if (BattleManager* battle = BattleManager::instance.get()) battle->InitBattle();
  if (GameData::localSound()) ShowObject(carIngSound, true);
}

// Acts once per stop, because the flag holds until Depart or one of the stage resets clears it.
// With no enemy in the list the camera gets no focus target.
void CarController::FixCamera(float zoom) {
  if (_fixedCamera) return;
  if (SmoothCamera* c = Cam()) {
    c->speed = c->attackCameraSpeed;
    c->SetZoomValue(zoom);
    BattleManager* battle = BattleManager::instance.get();
    HumanController* first = battle && !battle->enemys.empty() ? battle->enemys[0].get() : nullptr;
    c->SetFocusTarget(first ? &first->object() : nullptr);
  }
  _fixedCamera = true;
}

void CarController::RegenPlayer() {
  BattleManager* battle = BattleManager::instance.get();
  if (!battle) return;
  if (HumanController* p = battle->player.get()) {
    p->RegenAllHp();
    p->RefreshWeapon();
  }
}

// Falls back to the car's own position when the target or its location is missing, so reward
// effects still have a starting point.
platform::Vec3 CarController::TargetScreenPosition() const {
  const MapShopInfo* shop = currentShop.get();
  const platform::Vec3 at = shop && shop->locationPoint.get() ? shop->locationPoint->transform().position()
                                                              : object().transform().position();
  return WorldToScreen(at);
}

// Without a HUD conversion the world point is returned unchanged.
platform::Vec3 CarController::WorldToScreen(platform::Vec3 at) {
  const auto hud = VisualEffectManager::CurrentHud();
  return hud.worldToUi ? hud.worldToUi(at) : at;
}

// Takes one of two paths: the effect manager carries the experience, or it is added directly. The
// early return keeps both from happening for one reward.
void CarController::ExpFlyIn(platform::Vec3 at, int32_t amount, int32_t pieces) {
  if (VisualEffectManager* fx = VisualEffectManager::instance.get()) {
    fx->BigExpMoreReward(at, amount, pieces);
    return;
  }
  // No effect manager to carry it: the experience lands at once.
  GameData::AddExp(amount);
}

// The city loop. A shop trip goes Idle, Move, Attack and then ShopWon, which chooses the following
// state; the boss trip goes IdleBoss, MoveToBoss, AttackBoss and BossWon. The battle manager is
// fetched anew on each turn, so one that appears later is picked up.
platform::Routine CarController::CityRoute() {
  using S = BattleManager::Status;
  for (;;) {
    BattleManager* battle = BattleManager::instance.get();
    switch (status) {
      case AIStatus::Idle:
        if (battle && battle->cityGroup.get()) {
          RandomNextShop();
          // With no target found, status stays Idle and the search is repeated on the next turn.
          if (currentShop.get()) {
            ResetCamera();
            SoundHandler::CarStartSound();
            co_await platform::Wait(0.1);
            Depart(AIStatus::Move);
          }
        }
        break;
      case AIStatus::Move:
      case AIStatus::MoveToBoss: {
        CarMove();
        const float d = DistanceToTarget();
        // A distance of -1 means the target has no usable place, and it must not pass as an
        // arrival.
        if (d >= 0 && d <= kArriveDistance) {
          // Remembered before status is overwritten on the next line, as the code after the frame
          // wait still needs to know which trip this was.
          const bool boss = status == AIStatus::MoveToBoss;
          status = boss ? AIStatus::AttackBoss : AIStatus::Attack;
          StopMove();
          SetAgentStopped(true);
          co_await platform::FrameEnd();
          // AttackBoss starts its fight from this status, so it has to be set on arrival. The
          // manager is looked up again because a frame has passed.
          if (boss)
            if (BattleManager* b = BattleManager::instance.get()) b->status = S::NonBossBattle;
          SoundHandler::CarEndSound();
        }
        break;
      }
      case AIStatus::Attack:
        if (!battle) break;
        // StartBattle runs beside this loop. It has to move the battle off NonBattle before the
        // next poll, or the fight would be started a second time.
        if (battle->status == S::NonBattle) {
          StartRoutine(battle->StartBattle(true));
          FixCamera(0.85f);
        } else if (battle->status == S::EndBattle) {
          co_await ShopWon();
        }
        break;
      case AIStatus::WaitingForInitBoss:
        StopMove();
        SetAgentStopped(true);
        break;
      case AIStatus::IdleBoss:
        RandomNextBoss();
        if (currentShop.get()) {
          ResetCamera();
          SoundHandler::CarStartSound();
          co_await platform::Wait(0.1);
          Depart(AIStatus::MoveToBoss);
        }
        break;
      case AIStatus::AttackBoss:
        if (!battle) break;
        if (battle->status == S::NonBossBattle) {
          StartRoutine(battle->StartBattle(true));
          // Shifts the camera by 8 on the y axis for the boss fight; BossWon sets the offset back
          // to zero.
          if (SmoothCamera* c = Cam()) c->offset = {0, 8, 0};
          FixCamera(1.1f);
        } else if (battle->status == S::EndBossBattle) {
          co_await BossWon();
        }
        break;
      case AIStatus::Waiting:
        StopMove();
        break;
      case AIStatus::AttackPolice:
        if (battle && battle->status == S::EndPoliceBattle) co_await PoliceBeaten();
        break;
    }
    // Placed after the switch so that states with nothing to do also wait. Without it the loop
    // would spin without giving control back.
    co_await platform::Wait(0.2);
  }
}

// Handles a won shop; the caller has already checked that a battle manager exists. The next status
// is set early, but CityRoute is awaiting this routine and acts on it only after the end.
platform::Routine CarController::ShopWon() {
  BattleManager* battle = BattleManager::instance.get();
  InterfaceManager* hud = InterfaceManager::instance.get();
  const GameModeStatus mode = battle->gameMode;
  if (mode == GameModeStatus::CaptureMap_PvpSelf) co_return;  // stays in Attack
  if (hud) hud->FinishedTargetShop();
  // Must be cleared here, since Attack would otherwise find EndBattle again at the next stop
  // instead of starting a fight.
  battle->status = BattleManager::Status::NonBattle;
  const bool boss = Formula::getIsBossStage(GameData::currentFloor());
  if (mode == GameModeStatus::Normal_SinglePlayer) {
    // With no shops left, an ordinary floor parks the car while a boss floor sends it on to
    // further shops. With two left, the car goes on in either case.
    status = GameData::targetShopCount() <= 0 && !boss ? AIStatus::Waiting : AIStatus::Idle;
    if (MapShopInfo* shop = currentShop.get()) shop->CoinAnimation();
  } else {
    status = GameData::targetShopCount() < 1 ? AIStatus::Waiting : AIStatus::Idle;
  }
  co_await platform::Wait(0.4);
  if (mode == GameModeStatus::Normal_SinglePlayer) ExpFlyIn(TargetScreenPosition(), Formula::getKilledShopExp(), 5);
  if ((battle = BattleManager::instance.get())) battle->DisableBattle();
  co_await platform::Wait(0.1);
  if ((battle = BattleManager::instance.get())) battle->DisableBattle();
  RegenPlayer();
  // In the other modes the last shop leads straight to the boss, with no floor change or tutorial.
  if (mode != GameModeStatus::Normal_SinglePlayer) {
    if (GameData::targetShopCount() < 1 && battle) {
      if (hud && hud->autoCallBossGroup.get()) hud->autoCallBossGroup->SetActive(false);
      battle->BossBattleButton();
    }
    co_return;
  }
  if (Formula::IsMaxFloor()) co_return;
  // The last shop of an ordinary floor ends it. The camera stops following first, so that it does
  // not take part in the car's departure.
  if (GameData::targetShopCount() < 1 && !boss) {
    if (SmoothCamera* c = Cam()) c->isFollow = false;
    co_await platform::Wait(0.1);
    FloorCleared();
  } else if (GameData::targetShopCount() < 1) {
    // The boss is called at once if automatic calling is on; otherwise the car keeps going round
    // until that happens elsewhere. The tutorial check runs in both cases.
    if (GameData::isAutoCallBoss && battle) {
      if (hud && hud->autoCallBossGroup.get()) hud->autoCallBossGroup->SetActive(false);
      battle->BossBattleButton();
    }
    StartBossFloorTutorial();
  } else if (GameData::localTutorialIndex() == 2 && GameData::currentFloor() == 1 && GameData::targetShopCount() == 2) {
    StartTutorial(2);  // OpenUIPlayerValue
  }
}

// Tutorial step and floor must both match, so arriving at the right floor with another step
// pending starts nothing. ShopWon and ContinueGame both end here.
void CarController::StartBossFloorTutorial() {
  const int32_t index = GameData::localTutorialIndex();
  const int32_t floor = GameData::currentFloor();
  if (index == 7 && floor == 6)
    StartTutorial(7);  // HowToLevelUpMask
  else if (index == 5 && floor == 3)
    StartTutorial(5);  // OpenBossButton
}

// The number is cast without a check, so it has to be an existing TutorialType value.
void CarController::StartTutorial(int32_t type) {
  if (TutorialManager* tutorial = TutorialManager::Required())
    tutorial->InitTutorial(static_cast<TutorialType>(type));
}

// Switching the effect off and on again restarts it even if it was still active from the last
// time.
void CarController::ReplayTeleport() {
  if (auto* ps = teleportPs.get()) {
    ps->SetActive(false);
    ps->SetActive(true);
  }
  ShowObject(model, true);
}

// Sends the car off with a spin, then hands over to the next-day screen. Tweens still acting on
// the car are ended first, so they do not disturb the spin.
void CarController::FloorCleared() {
  ResetCamera();
  if (BattleManager* battle = BattleManager::instance.get()) battle->DisableBattle();
  SetAgentStopped(true);
  platform::Tweens::KillTarget(object());
  platform::Transform& t = object().transform();
  const platform::Vec3 start = t.localEulerAngles();
  // Four full turns in 0.6 seconds, ending on the starting heading: from 30 the value runs to
  // 1470, which is 30 again. Binding the tween to the object matters because the callbacks use the
  // car directly.
  platform::Tweens::Value(start.y, start.y + 1440.0f, 0.6f,
                          [&t, start](float y) { t.SetLocalEulerAngles({start.x, y, start.z}); })
      .SetEase(platform::Ease::InQuad)
      .BindTo(object())
      .OnComplete([this] {
        ShowObject(model, false);
        SoundHandler::UIBigLevelUpButton();
        if (auto* ps = teleportPs.get()) {
          ps->SetActive(false);
          ps->SetActive(true);
        }
        if (NextDayAnimationHandler* next = NextDayAnimationHandler::instance.get()) {
          next->StartAnimation();
          return;
        }
        // No next-day screen: the floor advances and the car drives on.
        if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->FinishedBoss(true);
        ShowObject(model, true);
        // The route is still polling in Waiting after ShopWon, so setting Idle is enough to send
        // the car on.
        status = AIStatus::Idle;
        if (BattleManager* battle = BattleManager::instance.get()) battle->status = BattleManager::Status::NonBattle;
      });
}

// Plays the celebration, returns the fighters to idle and then drives towards the next-day point.
// BossWon awaits it, so the reward popup does not appear before this is over.
platform::Routine CarController::Victory() {
  SoundHandler::VictorySound();
  SoundHandler::FireworkSound();
  if (VisualEffectManager* fx = VisualEffectManager::instance.get()) {
    fx->WinPSEffect();
    fx->EnablePaperFirework();
  }
  BattleManager* battle = BattleManager::instance.get();
  float hold = 0;
  if (battle)
    for (const auto& f : battle->players) {
      if (!f || !f->object().activeInHierarchy()) continue;
      // The upper bound is exclusive, so the clip is one of victory_0 to victory_3, drawn
      // separately for each active fighter.
      f->PlayAnimation("victory_" + std::to_string(platform::Random::IntRange(0, 4)));
      if (AnimatorHandler* anim = f->animatorHandler()) anim->setIsLook(true);
    }
  // Waits for twice the length of victory_3, whichever clip was drawn: a clip of 2 seconds gives
  // 4. A length of 0 falls back to the fixed time below.
  if (HumanController* p = battle ? battle->player.get() : nullptr)
    if (AnimatorHandler* anim = p->animatorHandler()) hold = 2 * anim->Length("victory_3");
  // Without the clip, the length the fighter models give it.
  co_await platform::Wait(hold > 0 ? hold : kVictorySeconds);
  if ((battle = BattleManager::instance.get()))
    for (const auto& f : battle->players)
      if (f && f->object().activeInHierarchy()) {
        if (AnimatorHandler* anim = f->animatorHandler()) anim->setIsLook(false);
        f->PlayAnimation("idle");
      }
  ResetCamera();
  RegenPlayer();
  if ((battle = BattleManager::instance.get())) battle->DisableBattle();
  if (VisualEffectManager* fx = VisualEffectManager::instance.get()) fx->DisablePaperFirework();
  co_await platform::Wait(0.1);
  if (MapBuildingManager* map = MapBuildingManager::instance.get())
    if (auto* end = map->nextDayEndPosition.get())
      if (auto* agent = navMeshAgent()) {
        agent->SetDestination(end->transform().position());
        agent->Resume();
      }
  co_await platform::Wait(0.5);
}

// Handles a won boss fight. The mode is stored up front because it is needed after several waits,
// when the manager may be gone. The car is put in Waiting for the whole celebration.
platform::Routine CarController::BossWon() {
  SoundHandler::StopBackgroundMusic();
  BattleManager* battle = BattleManager::instance.get();
  const GameModeStatus mode = battle->gameMode;
  if (mode == GameModeStatus::CaptureMap_PvpSelf) {
    if (SmoothCamera* c = Cam()) c->offset = {};
    co_return;
  }
  if (InterfaceManager* hud = InterfaceManager::instance.get())
    if (auto* info = hud->bossInfo.get()) info->object().SetActive(false);
  battle->status = BattleManager::Status::NonBattle;
  status = AIStatus::Waiting;
  if (SmoothCamera* c = Cam()) c->isFollow = false;
  if (mode == GameModeStatus::Normal_SinglePlayer)
    if (MapShopInfo* shop = currentShop.get()) shop->CoinAnimation();
  co_await platform::Wait(0.1);
  if (mode == GameModeStatus::Normal_SinglePlayer) {
    // Computed once so that the coins and the experience start from the same point.
    const platform::Vec3 at = TargetScreenPosition();
    if (VisualEffectManager* fx = VisualEffectManager::instance.get()) {
      fx->BigCoinShopReward(true, at, Formula::getFinishedShopTargetCoin());
    } else {
      GameData::AddCoin(Formula::getFinishedShopTargetCoin());
      // The shown amount is raised along with the real one, as no effect is there to do it.
      GameData::displayCoin += Formula::getFinishedShopTargetCoin();
    }
    ExpFlyIn(at, Formula::getKilledBossExp(), 8);
  }
  co_await platform::Wait(0.1);
  co_await Victory();
  if (mode == GameModeStatus::Normal_SinglePlayer) {
    // With the popup, status remains Waiting and the route goes on polling without moving the car.
    if (PopupRewardHandler* popup = PopupRewardHandler::instance.get()) {
      popup->StartButton();
    } else {
      // No reward popup: the floor advances and the car goes on.
      if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->FinishedBoss(true);
      status = AIStatus::Idle;
    }
  } else if (mode == GameModeStatus::CaptureMap_PvpEmemy) {
    if (CapturePvpResultHandler* result = CapturePvpResultHandler::instance.get()) result->StartAnimation(true);
  }
  if (SmoothCamera* c = Cam()) c->offset = {};
}

// Ends the police fight in steps: explosion, then after a second the camera shake, broken glass
// and experience, then the clean-up two seconds later. Idle is set at once, but the car leaves
// only when this routine returns to CityRoute.
platform::Routine CarController::PoliceBeaten() {
  BattleManager* battle = BattleManager::instance.get();
  battle->status = BattleManager::Status::NonBattle;
  status = AIStatus::Idle;
  battle->DisableBattle();
  if (auto* boom = battle->policeExplode.get()) {
    // Moved before it is activated, so the explosion does not begin at its previous place.
    if (auto* police = battle->policeCar.get()) boom->transform().SetPosition(police->object().transform().position());
    SoundHandler::Play("TalentExplosion");
    boom->SetActive(true);
  }
  SoundHandler::PlayerVoiceSoEasySound();
  co_await platform::Wait(1.0);
  if (SmoothCamera* c = Cam()) c->BrokenShakeCamera();
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->BrokenGlassEffect();
  battle = BattleManager::instance.get();
  const HumanController* first = battle && !battle->polices.empty() ? battle->polices[0].get() : nullptr;
  // The experience rises from the first police fighter, or from the car itself if the list is
  // empty.
  ExpFlyIn(WorldToScreen((first ? first->object() : object()).transform().position()), Formula::getKilledPoliceExp(), 8);
  co_await platform::Wait(2.0);
  if ((battle = BattleManager::instance.get())) {
    if (auto* boom = battle->policeExplode.get()) boom->SetActive(false);
    ResetCamera();
    battle->DisableBattle();
  }
  RegenPlayer();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
}

// ---- traffic ------------------------------------------------------------------------------------

void CarController::OnOverlapBegin(platform::Collider& other) { HitTraffic(other.object()); }

// Reacts to active traffic cars that have an explosion to show. The active check also stops a
// second payment for the same car, because it is switched off further down.
void CarController::HitTraffic(platform::SceneObject& other) {
  if (other.name() != "Car_Other" || !other.activeInHierarchy()) return;
  auto* traffic = other.Get<TransportController>();
  if (!traffic || !traffic->explodePS.get()) return;
  // The callback is optional: when it is unset, the hit pays. When it returns true, the coins and
  // their sound are skipped but the car still explodes.
  if (!(trafficPaysNothing && trafficPaysNothing())) {
    SoundHandler::Play("TalentExplosion");
    // The random part is 5 to 9, as the upper bound is exclusive, so floor 3 pays 8 to 12 coins.
    const int64_t coins = GameData::currentFloor() + platform::Random::IntRange(5, 10);
    if (VisualEffectManager* fx = VisualEffectManager::instance.get())
      if (auto* layer = fx->textGroup.get())
        // On the canvas, half a unit above the traffic car's place on the screen.
        fx->TextEffect(WorldToScreen(other.transform().position()) + platform::Vec3{0, 0.5f, 0},
                       platform::TextFormat::Format("$ {0}", {coins}), platform::Color::yellow(), *layer, 40, 45);
    GameData::displayCoin += coins;
    GameData::AddCoin(coins);
  }
  if (SmoothCamera* c = Cam()) c->BrokenShakeCamera();
  platform::SceneObject& boom = *traffic->explodePS;
  // Off, moved, then on again: this restarts an explosion that is still active and shows it at the
  // new place.
  boom.SetActive(false);
  boom.transform().SetPosition(other.transform().position());
  boom.SetActive(true);
  other.SetActive(false);
  // Hiding the car does not end its tweens, so they are killed to keep it from travelling on while
  // out of sight.
  platform::Tweens::KillTarget(other);
  StartRoutine(ReturnTraffic(platform::Ref<platform::SceneObject>(other)));
}

// Brings the traffic car back after 3 seconds. It runs on this car's component since the traffic
// car is inactive meanwhile, and the reference lets it end quietly if that car was destroyed.
platform::Routine CarController::ReturnTraffic(platform::Ref<platform::SceneObject> traffic) {
  co_await platform::Wait(3.0);
  if (auto* o = traffic.get())
    if (auto* t = o->Get<TransportController>()) t->ActiveGameObject();
}

}  // namespace game
