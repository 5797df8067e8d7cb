/*
 * Drives the player's character through a run and through the town: input moves and turns it, a
 * ray from the camera decides when its gun fires, and hits, heals and deaths change its health or
 * the shield of its car. OnUpdate is the hub and its order matters, because LaseDetector sets
 * autoShoot, Shoot consumes it later in the same frame, and ReloadProgress finishes what Reload
 * began. playerMode and flags such as IsDrivingCar, IsHiding, IsSkilling and IsSwitchingWeapon are
 * shared by nearly all steps and decide which of them act. Weapon data flows from the profile
 * through dataInput or RefreshGun into the stored magazines and reserves, and reaches the live
 * fields once SwitchWaepon has turned the hand. Delayed steps hold a reference to the controller
 * and test it, since it may be destroyed before they run.
 */
#include "shooter/run/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "city/world/HumanBodyNode.h"
#include "data/Debug.h"
#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tweens/Tweens.h"
#include "data/UserSetting.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/FPSInputter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/MiniGunScript.h"
#include "app/AdsManager.h"
#include "fx/texts/GameText.h"
#include "profile/StageAnalyticsManager.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/run/MiniMap.h"

namespace game {
namespace {

// Looked up anew at each use and possibly null, so callers test the pointer; the game logic goes
// on without a battle display.
BattleUIManager* Hud() { return BattleUIManager::GetInstance().get(); }

// Slots 1 and 2 hold the guns and 3 to 5 the support items. An empty slot gives nullptr instead of
// an exception, so callers must test the result.
std::shared_ptr<UserWeapon> Equipped(int32_t slot) {
  const auto& equipped = *StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = equipped.find(slot);
  return it == equipped.end() ? nullptr : it->second;
}

// A gun skill's value; a class without that skill (the "other" class has no
// ammunition skill, for one) counts as level 0 instead of stopping the player.
template <class F>
float Skill(F&& read) {
  // Only out_of_range is turned into 0; other exceptions still reach the caller.
  try {
    return read();
  } catch (const std::out_of_range& e) {
    Debug::LogError(std::string("PlayerController: ") + e.what() + "; taken as 0");
    return 0.0f;
  }
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

// gunType is gun_type, which is one more than the class stored in the profile. The launcher
// overrides it, and the melee type falls to the default.
float PlayerController::ReloadTime(int32_t gunType, bool rpgShown) {
  if (rpgShown) return 2.0f;
  switch (gunType) {
    case 1: return 1.2f;
    case 2: return 1.6f;
    case 3: return 2.2f;
    case 4: return 2.5f;
    case 5: return 3.0f;
    default: return 2.0f;
  }
}

// Takes the zero-based class as getGunType returns it, not the one-based gun_type that ReloadTime
// expects. The result is how many magazines the reserve holds before the ammunition skill.
int32_t PlayerController::ReserveFactor(int32_t gunClass) {
  switch (gunClass) {
    case 0: return 5;
    case 1: return 3;
    case 2: return 2;
    case 3: return 4;
    default: return 1;
  }
}

// An empty reference is skipped, so a scene without some of the optional models still works.
// Delayed callbacks use it too, after the object may have gone.
void PlayerController::ShowObject(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

void PlayerController::OnCreate() {
  instance = *this;
  init();
}

// The camera starts switched off, and only the normal gun is left as the scene has it; launcher,
// melee weapon and food stay hidden until a switch or a meal shows them.
void PlayerController::init() {
  SwitchCamera(false);
  ShowObject(RPG, false);
  ShowObject(CQBWeapon, false);
  ShowObject(TheMeat, false);
}

// The result is compared with 3 (less shield damage), 5 (more health) and 6 (stronger heals). -1
// equals none of them, so a player without a car simply gets no bonus.
int32_t PlayerController::CarGunClass() const {
  try {
    return StaticHelper::GetUserCurentCar()->getGunType();
  } catch (const std::out_of_range&) {
    return -1;  // no car equipped: no car bonus
  }
}

// ---- per frame ------------------------------------------------------------------------

void PlayerController::OnStart() {
  // MoveSight decides where the player faces, so the agent's own turning is switched off or the
  // two would work against each other.
  if (auto* nav = nma.get()) nav->SetUpdateRotation(false);
  if (auto* rig = bodyNode.get()) {
    rig->RefreshBackBag();
    rig->Setup();
  }
  Shoot();
  SetBulletTail();
}

// A setting that is null, zero or negative turns the trail off, while a lookup that throws leaves
// it on. FirePair reads the flag for each shot.
void PlayerController::SetBulletTail() {
  try {
    const auto& setting = StaticHelper::GetUserSetting(UserKey::VisbleBullet);
    bulletTail = setting && setting->getIntValue() > 0;
  } catch (const std::exception&) {
    platform::Log::Warning("PlayerController: no bullet-trail setting; the trail stays on");
    bulletTail = true;
  }
}

// Movement sets positions directly, so speed picked up from collisions is unwanted: it is cleared
// each frame together with any roll. Pitch and yaw are kept, since MoveSight may be turning this
// same object.
void PlayerController::HoldIt() {
  if (auto* body = object().Get<platform::Body>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  platform::Vec3 e = object().transform().localEulerAngles();
  object().transform().SetLocalEulerAngles({e.x, e.y, 0});
}

// LaseDetector must come before Shoot, which acts on the autoShoot it sets. SpreadHold runs before
// Shoot, so a shot is scattered by the spread left after this frame's recovery. ReloadProgress
// comes last and so sees a reload that Shoot has just begun.
void PlayerController::OnUpdate() {
  if (IsAlive) {
    // Travel belongs to MoveBody; this object only keeps its height above it, which the jump tween
    // changes. Sideways drift from collisions is therefore dropped each frame.
    platform::Vec3 p = object().transform().localPosition();
    // A body pushed against a wall can be pressed through the ground, where
    // it would fall for good and meet no stand, gate or pick-up again: it is
    // stood back on its feet, its middle half its height above them.
    if (p.y < 0 && playerMode == Mode::Walking)
      if (auto* c = object().Get<platform::Collider>()) {
        const platform::Bounds b = c->bounds();
        // Half the collider's height puts the feet at zero: a collider 1.8 high gives 0.9.
        p.y = (b.max().y - b.min().y) * 0.5f;
        if (auto* body = object().Get<platform::Body>()) body->SetVelocity({0, 0, 0});
      }
    object().transform().SetLocalPosition({0, p.y, 0});
  }
  // Counts down to zero or just below and then rests; shotABullet_Effect sets it again when
  // villagers are startled.
  if (shockVillager_timer > 0) shockVillager_timer -= platform::Time::delta;
  LaseDetector();
  if (auto* stick = JoyStickScript::GetInstance().get()) Movement(stick->inputVector);
  HoldIt();
  SpreadHold();
  Shoot();
  touchingBox();
  updateGunSkillCD();
  if (playerMode == Mode::Car_Fighter) carAction();
  // While this is above zero Movement halves the speed. It stops once it is below zero.
  if (cooling_Timer >= 0) cooling_Timer -= platform::Time::delta;
  if (isUsingArrow) rollArrow();
  ReloadProgress();
}

// ---- set-up and modes ----------------------------------------------------------------

void PlayerController::Setup() {
  // Between runs nothing holds the player's own body up (the base room has
  // no ground): every set-up stands it at its moving body's origin again,
  // also for the stages that never call SetWalkMode.
  object().transform().SetLocalPosition({0, 0, 0});
  // The car state is cleared first, because SetCarMode also resets hiding, the tank ride and the
  // hidden hand. dataInput has to precede setGunSkill_reload, which reads the weapons it loads.
  SetCarMode(false);
  setHeliDriver(false);
  dataInput();
  CheckSpeedBonus();
  if (auto* hud = Hud()) {
    hud->SetGunSkill_Walk();
    hud->SwitchWeaponSkill(true);
  }
  setGunSkill_reload();
  isArena = false;
  IsTankCart = false;
  if (auto* hud = Hud()) hud->OpenManHp();
}

void PlayerController::CheckSpeedBonus() {
  isSpeedBonus = false;
  if (StaticHelper::CheckSpeedBonus()) isSpeedBonus = true;
}

// Loads guns, health, shield and support items from the profile. setMaxCap also fills the
// magazines, so calling this in the middle of a run hands out full ammunition. An empty first slot
// is tolerated there.
void PlayerController::dataInput() {
  theWeapon1 = Equipped(1);
  setMaxCap(theWeapon1, 1);
  if (auto second = Equipped(2)) {
    theWeapon2 = second;
    setMaxCap(theWeapon2, 2);
  }
  // SetHP sets the car's shield as well, so no separate call is needed here.
  SetHP(StaticHelper::GetCurrentMaxHp());
  setCasheSupItem();
  if (auto* hud = Hud()) hud->SetWeaponInfo(theWeapon1);
}

// Works out the reserve for one gun and fills its stored magazine. A class 0 gun with 30 rounds
// and a skill of 0.25 gets 30 * 5 * 1.25 = 187.5, cut to 187. Magazines below 5 count as 5 for the
// reserve only. Any id other than 1 or 2, or a null weapon, changes nothing.
void PlayerController::setMaxCap(const std::shared_ptr<UserWeapon>& weapon, int32_t id) {
  if ((id != 1 && id != 2) || !weapon) return;
  const UserWeapon& w = *weapon;
  float reserve = static_cast<float>(std::max(w.getMaxBullet(), 5)) * static_cast<float>(ReserveFactor(w.getGunType())) *
                  (1.0f + Skill([&] { return StaticHelper::GetSkillAmmoPlus(w.getGunType()); }));
  int32_t cap = static_cast<int32_t>(std::trunc(reserve));
  if (id == 1) {
    weapon1_MaxCap = cap;
    weapon1_frontCap = w.getMaxBullet();
  } else {
    weapon2_MaxCap = cap;
    weapon2_frontCap = w.getMaxBullet();
  }
}

// Equipment slots 3, 4 and 5 become indices 0, 1 and 2. Empty slots store null, which PressItem
// tests.
void PlayerController::setCasheSupItem() {
  for (int32_t i = 0; i < 3; ++i) supItem[static_cast<size_t>(i)] = Equipped(3 + i);
}

// Takes up the equipped guns again, for instance after a shop visit, with full magazines and
// reserves.
void PlayerController::RefreshGun() {
  theWeapon1 = Equipped(1);
  setMaxCap(theWeapon1, 1);
  if (auto second = Equipped(2)) {
    theWeapon2 = second;
    setMaxCap(theWeapon2, 2);
  }
  // Set before the switch, because the callback in SwitchWaepon uses this number to choose which
  // stored magazine goes into the gun.
  currentWeaponNumber = 0;
  // A profile that owns no gun yet keeps the hand as it is.
  if (theWeapon1) SwitchWaepon(theWeapon1);
  skill_Display();
}

// Refills the stored magazines and reserves. The live count in bullet is copied from them when a
// weapon is taken up.
void PlayerController::SetFullMag() {
  setMaxCap(theWeapon1, 1);
  if (theWeapon2) setMaxCap(theWeapon2, 2);
}

// Brings the character back with full health.
void PlayerController::ResetCharacter() {
  IsAlive = true;
  Health = MaxHealth;
  // IsSwitchingWeapon must be cleared before the weapon is taken up again, since SwitchCQB and
  // SwitchWaepon return at once while it is set.
  autoShoot = IsJumping = IsStatusing = IsSwitchingWeapon = false;
  // The weapon in hand is taken up again: the melee weapon stays the melee
  // weapon (not the second gun), and an empty slot is left as it is.
  if (currentWeaponNumber == -1)
    SwitchCQB();
  else if (const auto& gun = currentWeaponNumber == 0 ? theWeapon1 : theWeapon2)
    SwitchWaepon(gun);
}

// b only decides whether playerMode becomes Walking; the tank flag, the position, the hand and the
// display are reset either way.
void PlayerController::SetWalkMode(bool b) {
  if (auto* m = Model.get()) m->Play("Stand", 0, 0.0f);
  if (b) playerMode = Mode::Walking;
  IsTankCart = false;
  object().transform().SetLocalPosition({0, 0, 0});
  setHeliDriver(false);
  if (auto* hud = Hud()) {
    hud->SetCarMode(false);
    hud->ShowPlayer();
  }
}

// Also the common reset used by Setup, the driver modes and the tank mode: it ends hiding and
// shows the hand again. Callers that want the hand hidden or a flag raised must do so after this
// call.
void PlayerController::SetCarMode(bool b) {
  if (auto* m = Model.get()) m->Play("Stand", 0, 0.0f);
  playerMode = b ? Mode::Car_Fighter : Mode::Walking;
  // Leaving the car ends a tank ride too.
  if (!b) IsTankCart = false;
  IsHiding = false;
  setHeliDriver(false);
  if (auto* hud = Hud()) hud->SetCarMode(b);
}

void PlayerController::SetTankCarMode() {
  // Must come first: it shows the gun hand, which setHeliDriver(true) below hides again.
  SetCarMode(true);
  IsTankCart = true;
  setHeliDriver(true);
  if (auto* hud = Hud()) hud->SwitchWeaponSkill(false);
}

// Driving leaves playerMode at Walking; Movement goes by IsDrivingCar instead and sends the stick
// to the driver. The argument is not used.
void PlayerController::SetDriverMode(bool) {
  SetCarMode(false);
  IsDrivingCar = true;
  if (auto* hud = Hud()) {
    hud->SetGunSkill_Car();
    hud->SwitchWeaponSkill(true);
  }
}

// The reverse of SetDriverMode: clearing IsDrivingCar lets the stick move the player's own body
// again.
void PlayerController::OutDriverMode() {
  SetCarMode(false);
  IsDrivingCar = false;
  if (auto* hud = Hud()) {
    hud->SetGunSkill_Car();
    hud->SwitchWeaponSkill(true);
  }
}

// The agent stops writing the position so that it cannot pull the player off the sniper's post;
// ReturnToMapPos switches that on again. b is only passed to the display.
void PlayerController::SetSniperMode(bool b) {
  if (auto* m = Model.get()) m->Play("Stand", 0, 0.0f);
  playerMode = Mode::Sniper;
  if (auto* agent = nma.get()) agent->SetUpdatePosition(false);
  if (auto* hud = Hud()) hud->SetSniperMode(b);
}

// The flag is inverted: true hides the gun hand, because the player then uses a vehicle's weapon.
void PlayerController::setHeliDriver(bool open) { ShowObject(GunHand, !open); }
void PlayerController::SwitchCamera(bool on) { ShowObject(CameraObject, on); }
void PlayerController::SwitchNavMesh(bool on) {
  if (auto* agent = nma.get()) agent->SetEnabled(on);
}
void PlayerController::SwitchGunHand(bool on) { ShowObject(GunHand, on); }
void PlayerController::SwitchOutlookBody(bool on) {
  ShowObject(TheOutlookBody, on);
  ShowObject(Bag, on);
}

// The view turns after the frame's updates, so shots and steps of this frame still used the
// previous direction. Without an input pad the view stays as it is.
void PlayerController::OnAfterUpdate() {
  FPSInputter* pad = FPSInputter::GetInstance().get();
  if (!pad) return;
  MoveSight(pad->GetPadInput());
  pad->MovedCam();
}

// Turns pad input into pitch and yaw. Touch input is a share of the screen, a mouse delta is also
// limited, and zoom and the user's sensitivity then scale both. A dead player cannot look around.
void PlayerController::MoveSight(platform::Vec3 input) {
  if (!IsAlive) return;
  float w = static_cast<float>(platform::App::screenWidth);
  float h = static_cast<float>(platform::App::screenHeight);
  float pitch, yaw;
  FPSInputter* pad = FPSInputter::GetInstance().get();
  if (pad && pad->mouseControll) {
    // The limit keeps one large mouse jump from spinning the view.
    float limit = scentivity * 2 * MaxOut;
    pitch = std::clamp(input.y / (h * 0.5f) * 3, -limit, limit);
    yaw = std::clamp(input.x / (w * 0.25f) * 3, -limit, limit);
  } else {
    // Dividing by the screen size makes the same relative swipe turn equally far on different
    // devices: half the width gives 100 before the factors below.
    pitch = input.y / h * 200;
    yaw = input.x / w * 200;
  }
  float fov = MainCamera.get() ? MainCamera->fieldOfView : 60.0f;
  // Exact comparison works because PressScope assigns these very values. Zoomed in, the view turns
  // at 0.9 instead of 1.5 times scentivity; a field of view other than these two is not scaled by
  // it.
  if (fov == 30.0f) {
    pitch *= scentivity * 0.9f;
    yaw *= scentivity * 0.9f;
  } else if (fov == 60.0f) {
    pitch *= scentivity * 1.5f;
    yaw *= scentivity * 1.5f;
  }
  // The added 0.5 keeps the view turning even when the sensitivity is set to 0.
  float sens = StaticHelper::MouseSensitivity() + 0.5f;
  pitch *= sens;
  yaw *= sens;
  // When flying, the helicopter takes the rotation and the player's own body is not turned.
  if (playerMode == Mode::Heli_Drive) {
    if (auto* heli = HeliController::GetInstance().get()) heli->Rotate({-pitch, yaw, 0});
    return;
  }
  platform::SceneObject* turn = RotateBody.get() ? RotateBody.get() : &object();
  platform::Vec3 e = turn->transform().localEulerAngles();
  // Angles are kept within 0 to 360, so looking up and down lie at opposite ends of the range and
  // need two limits. From 80 a pitch of -20 gives 100, held at 90; from 10 a pitch of 30 gives
  // -20, stored as 340 and allowed.
  float x = e.x - pitch;
  x = std::fmod(x, 360.0f);
  if (x < 0) x += 360.0f;
  if (x > 90 && x < 180) x = 90;
  if (x > 180 && x < 270) x = 270;
  turn->transform().SetLocalEulerAngles({x, e.y + yaw, e.z});
}

// A field of view that is neither 60 nor 30 goes to 60 first.
void PlayerController::PressScope() {
  if (auto* cam = MainCamera.get()) cam->fieldOfView = cam->fieldOfView == 60.0f ? 30.0f : 60.0f;
}

// One sway takes 0.6 s, out and back. Both halves carry the same id, so Movement can call this on
// each walking frame without stacking tweens.
void PlayerController::WalkShake() {
  platform::SceneObject* h = GunHand.get();
  if (!h || platform::Tweens::IsTweening(std::string_view("PlayerWalkShake"))) return;
  // The tween may outlive the hand, so its callback holds a reference to test, not the raw
  // pointer.
  platform::Ref<platform::SceneObject> ref(*h);
  platform::Tweens::MoveLocalX(h->transform(), -0.05f, 0.3f).SetFrom(0.0f).SetId("PlayerWalkShake").OnComplete([ref] {
    if (auto* g = ref.get()) platform::Tweens::MoveLocalX(g->transform(), 0.0f, 0.3f).SetId("PlayerWalkShake");
  });
}

// Movement calls this on each walking frame; iswalk lets only the first call start the repeating
// sound. The first step sounds at once, the next ones every 0.5 s.
void PlayerController::PlayWalkSound() {
  if (!IsAlive || iswalk) return;
  iswalk = true;
  WalkSound();
  ScheduleRepeating("WalkSound", 0.5f, 0.5f, [this] { WalkSound(); });
}

void PlayerController::StopWalkSound() {
  iswalk = false;
  if (IsScheduled("WalkSound")) Unschedule("WalkSound");
}

void PlayerController::WalkSound() { SoundHandler::Play("MsgDialog"); }

// Puts the moving body back under the map after a ride or a post elsewhere. If it already hangs
// there nothing is touched, so the player's place on the map is kept.
void PlayerController::ReturnToMapPos() {
  platform::SceneObject* body = MoveBody.get();
  platform::SceneObject* map = MapParent.get();
  if (!body || !map || body->transform().parent() == &map->transform()) return;
  object().transform().SetLocalPosition({0, 0, 0});
  if (auto* h = GunHand.get()) h->transform().SetLocalEulerAngles({0, 0, 0});
  // Local position and angles are relative to the parent, so they are zeroed only after the body
  // has been moved to its new one.
  body->transform().SetParent(&map->transform(), false);
  body->transform().SetLocalPosition({0, 0, 0});
  body->transform().SetLocalEulerAngles({0, 0, 0});
  if (auto* turn = RotateBody.get()) turn->transform().SetLocalEulerAngles({0, 0, 0});
  if (auto* agent = nma.get()) {
    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(false);
  }
  // Hands the body back to the physics, in case a ride had made it kinematic.
  if (auto* b = object().Get<platform::Body>()) b->SetKinematic(false);
}

void PlayerController::PrepareForMission() {
  isGoingToDriveCar = true;
  // Getting off the car comes with the car's boarding steps.
}

// Parks the car two units to the player's right, facing the same way, but only for a walking
// player who is about to drive and not yet in the car.
void PlayerController::PrepareForMissionII() {
  if (!isGoingToDriveCar || IsDrivingCar || playerMode != Mode::Walking) return;
  CarController* car = CarController::GetInstance().get();
  if (!car) return;
  platform::SceneObject* body = MoveBody.get() ? MoveBody.get() : &object();
  platform::Vec3 at = body->transform().position() + body->transform().right() * 2.0f;
  car->object().transform().SetPosition(at);
  // The agent keeps a position of its own; warping it to the same spot makes the two agree.
  if (auto* agent = car->navMeshAgent()) agent->Warp(at);
  car->object().transform().SetRotation(body->transform().rotation());
}

// MoveSight goes by playerMode and Movement by IsDrivingHeli. With b false the view therefore
// still steers the helicopter while the stick no longer does.
void PlayerController::SetHeliControlMode(bool b) {
  if (auto* m = Model.get()) m->Play("Stand", 0, 0.0f);
  playerMode = Mode::Heli_Drive;
  IsDrivingHeli = b;
  setHeliDriver(true);
  if (auto* hud = Hud()) hud->SwitchWeaponSkill(false);
}

// The side gunner's mode: PressFire and ReleaseFire reach the gun mounted here through miniGun,
// and the player's own hand is hidden.
void PlayerController::SetHeliRideMode(bool b) {
  playerMode = Mode::Heli_MiniGun;
  getMiniGun();
  setHeliDriver(true);
  if (auto* hud = Hud()) {
    hud->SetCarMode(b);
    hud->SwitchWeaponSkill(false);
  }
}

// Clones the gun under its mount. The mount's hierarchy holds the clone and miniGun merely refers
// to it; clearSpecialWeapon destroys it through that reference.
void PlayerController::getMiniGun() {
  platform::Ref<platform::SceneObject> pf = platform::Assets::LoadTemplate("Prefabs/Velk/Prefab/MiniGun");
  platform::SceneObject* mount = SpecialWeapon.get();
  if (!pf.get() || !mount) {
    // The side gunner would sit with nothing to fire.
    Debug::LogError(!pf.get() ? "PlayerController: no mini gun template 'Prefabs/Velk/Prefab/MiniGun'"
                              : "PlayerController: no SpecialWeapon mount for the mini gun");
    return;
  }
  platform::SceneObject& gun = platform::Clone(*pf, &mount->transform());
  gun.SetActive(true);
  // The clone is aligned with its mount, so the mount alone decides where the gun sits and points.
  gun.transform().SetLocalPosition({0, 0, 0});
  gun.transform().SetLocalScale({1, 1, 1});
  gun.transform().SetLocalEulerAngles({0, 0, 0});
  miniGun = platform::Ref<MiniGunScript>(gun.Get<MiniGunScript>());
  if (!miniGun) Debug::LogError("PlayerController: the mini gun template has no MiniGunScript");
}

void PlayerController::clearSpecialWeapon() {
  if (auto* gun = miniGun.get()) platform::Destroy(gun->object());
  miniGun = nullptr;
}

void PlayerController::SwitchArrow(bool b) {
  isUsingArrow = b;
  if (auto* hud = Hud()) hud->SwitchArrow(b);
}

// The compass object is turned towards the target, and its yaw relative to its parent becomes the
// angle of the arrow on screen. Without a target or compass the arrow points to 0.
void PlayerController::rollArrow() {
  BattleUIManager* hud = Hud();
  platform::SceneObject* target = ArrowTarget.get();
  platform::SceneObject* compass = Compass.get();
  if (!target || !compass) {
    if (hud) hud->TurnArrow(0);
    return;
  }
  compass->transform().LookAt(target->transform().position());
  if (hud) hud->TurnArrow(compass->transform().localEulerAngles().y);
}

// Going out, the body is hidden before the camera leaves; coming back, it appears only when the
// camera has arrived, so it does not show in the moving view. With no camera or no position to
// return to, it is shown at once.
void PlayerController::SwtichHighDriverCam(bool b) {
  platform::SceneObject* cam = CameraObject.get();
  if (b) {
    ShowObject(GunAndBody, false);
    if (cam && CameraPos[1].get())
      platform::Tweens::MoveLocal(cam->transform(), CameraPos[1]->transform().localPosition(), 0.6f);
  } else if (cam && CameraPos[0].get()) {
    platform::Ref<platform::SceneObject> body = GunAndBody;
    platform::Tweens::MoveLocal(cam->transform(), CameraPos[0]->transform().localPosition(), 0.1f).OnComplete([body] {
      ShowObject(body, true);
    });
  } else {
    ShowObject(GunAndBody, true);
  }
}

void PlayerController::ResetCarCam() {
  if (auto* turn = RotateBody.get()) platform::Tweens::RotateEuler(turn->transform(), {0, 0, 0}, 0.15f);
}

// Rises 3 units in 0.4 s and falls back in another 0.4 s. It moves the local height, the one axis
// OnUpdate keeps, and IsJumping blocks a second jump, Push and Shake until the landing.
void PlayerController::Jump() {
  if (IsJumping) return;
  SoundHandler::Play("CloseButton");
  IsJumping = true;
  platform::Ref<PlayerController> self(*this);
  platform::Tweens::MoveLocalY(object().transform(), 3.0f, 0.4f).SetEase(platform::Ease::OutQuad).OnComplete([self] {
    if (auto* p = self.get())
      platform::Tweens::MoveLocalY(p->object().transform(), 0.0f, 0.4f).SetEase(platform::Ease::InQuad).OnComplete([self] {
        if (auto* q = self.get()) q->IsJumping = false;
      });
  });
}

// Shoves the moving body to a random spot nearby within 0.4 s.
void PlayerController::Push() {
  if (IsJumping) return;
  platform::SceneObject* body = MoveBody.get() ? MoveBody.get() : &object();
  float dx = static_cast<float>(platform::Random::IntRange(-4, 3));
  float dz = static_cast<float>(platform::Random::IntRange(-4, 3));
  platform::Vec3 to = body->transform().position() + platform::Vec3{dx, 0, dz};
  platform::Ref<PlayerController> self(*this);
  platform::Tweens::Move(body->transform(), to, 0.4f).SetEase(platform::Ease::OutQuad).OnComplete([self] {
    PlayerController* p = self.get();
    if (!p) return;
    platform::SceneObject* b = p->MoveBody.get() ? p->MoveBody.get() : &p->object();
    // The tween moved only the transform, so the agent is warped to where the body ended up.
    if (auto* agent = p->nma.get()) agent->Warp(b->transform().position());
  });
}

// Throws the aim off by a random pitch and yaw. The change is not undone afterwards; the player
// has to aim again.
void PlayerController::Shake() {
  if (IsJumping) return;
  platform::SceneObject* turn = RotateBody.get() ? RotateBody.get() : &object();
  float dx = static_cast<float>(platform::Random::IntRange(-20, 20));
  float dy = static_cast<float>(platform::Random::IntRange(-20, 20));
  turn->transform().SetLocalEulerAngles(turn->transform().localEulerAngles() + platform::Vec3{dx, dy, 0});
}

// ---- aiming and movement --------------------------------------------------------------------

void PlayerController::LaseDetector() {
  // Finds what the camera looks at and decides whether the gun fires by itself. Both results are
  // cleared on each call, so a target that is gone or covered stops the fire in the same frame.
  autoShoot = false;
  aimTarget = nullptr;
  platform::SceneObject* cam = TheCam.get();
  if (!cam) cam = &object();
  platform::Vec3 origin = cam->transform().position();
  auto hits = platform::Physics::RayCastAll(origin, cam->transform().forward(), 1000.0f);
  struct Seen {
    platform::SceneObject* obj;
    float distance;
  };
  // The distance is measured to each object's own position, not to the point where the ray met it.
  // Large objects are therefore ordered by their origin.
  std::vector<Seen> seen;
  for (auto& h : hits) {
    platform::SceneObject* o = h.object();
    if (!o) continue;
    auto* c = o->Get<platform::Collider>();
    // A switched-off collider neither counts as a target nor blocks the view.
    if (c && !c->enabled()) continue;
    seen.push_back({o, platform::Vec3::Distance(origin, o->transform().position())});
  }
  // Nearest first, so that cover is met before what stands behind it. The stable sort keeps the
  // cast's order for equal distances.
  std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.distance < b.distance; });

  platform::Vec3 me = object().transform().position();
  platform::SceneObject* target = nullptr;
  for (const Seen& s : seen) {
    const std::string& name = s.obj->name();
    // Names carry the meaning: a "_block" object ends the search and hides what lies behind it,
    // targets are known by three name parts, and anything else is looked through.
    if (Contains(name, "_block")) break;
    if (!Contains(name, "enemy") && !Contains(name, "boss") && !Contains(name, "PoliceCar")) continue;
    // In the flown helicopter range does not matter: the nearest uncovered target is taken and
    // fired at without aiming time.
    if (playerMode == Mode::Heli_Drive) {
      target = s.obj;
      autoShoot = true;
      break;
    }
    // Range is counted from the player, not from the camera that ordered the list, so an object
    // out of reach does not end the search: a later one may still be within it.
    float d = platform::Vec3::Distance(me, s.obj->transform().position());
    float reach;
    if (gun_type == kCQBType) {
      reach = 4.0f;
    } else {
      const auto& w = UsingWeapon();
      // The class's range skill adds to the weapon's shot range. With no weapon in hand the reach
      // is 0.
      reach = w ? static_cast<float>(w->getShotRange()) + Skill([&] { return StaticHelper::GetSkillRange(*w); }) : 0.0f;
    }
    if (d <= reach) {
      target = s.obj;
      break;
    }
  }
  if (target) aimTarget = *target;
  BattleUIManager* hud = Hud();
  // Outside walking mode the crosshair just changes colour; there is no aiming time.
  if (playerMode != Mode::Walking) {
    if (hud) target ? hud->RedAimer() : hud->WhiteAimer();
  } else if (target) {
    float factor = 1.0f;
    if (gun_type != kCQBType && UsingWeapon()) factor += Skill([&] { return StaticHelper::GetSkillAim(*UsingWeapon()); });
    // The target must stay in sight until the aiming time has run out. A skill of 0.5 makes it run
    // 1.5 times as fast, so a remaining 0.3 s takes 0.2 s.
    aimmingTime -= platform::Time::delta * factor;
    if (aimmingTime <= 0) {
      autoShoot = true;
      aimmingTime = 0;
      if (hud) hud->RedAimer();
    } else if (hud) {
      hud->HalfRedAimer();
    }
  } else {
    if (hud) hud->WhiteAimer();
    autoShoot = false;
    // Off target the time comes back at normal speed and not at once, so a short slip off the
    // target costs only a little aiming.
    aimmingTime = std::min(aimmingTime + platform::Time::delta, AIMMING_TIME);
  }
  // These two override the result above: a sniper fires while the button is held, and a car gunner
  // fires whenever he is not ducked, target or not.
  if (playerMode == Mode::Sniper) autoShoot = IsPressingToShot;
  if (playerMode == Mode::Car_Fighter && !IsHiding) autoShoot = true;
}

// Turns the stick into a step on the ground, or passes it to the car or helicopter being driven.
// The factors come to 0.1 * 150 * 0.5 = 7.5 units per second for an input of 1.
void PlayerController::Movement(platform::Vec3 input) {
  if (!IsAlive) return;
  float dt = platform::Time::delta;
  float forward = input.z * 0.1f * 150.0f * dt * 0.5f;
  // Sideways input up to 0.2 counts as none, so a thumb pushing straight ahead does not drift.
  // Forward input has no such zone.
  float side = (input.x < -0.2f || input.x > 0.2f) ? input.x * 0.1f * 150.0f * dt * 0.5f : 0.0f;
  if (isSpeedBonus) {
    forward *= UserKey::SpeedBoost_Factor;
    side *= UserKey::SpeedBoost_Factor;
  }
  if (cooling_Timer > 0) {
    forward *= 0.5f;
    side *= 0.5f;
  }
  if (IsDrivingCar) {
    if (auto* driver = DriverScript::GetInstance().get()) driver->Drive({forward, 0, side});
  } else if (IsDrivingHeli) {
    if (auto* heli = HeliController::GetInstance().get()) heli->GiveForce({forward, 0, side});
  }
  // The vehicle does the moving, so the player's own body takes no step and makes no walking
  // sound.
  if (IsDrivingCar || IsDrivingHeli) return;
  platform::SceneObject* body = MoveBody.get() ? MoveBody.get() : &object();
  platform::SceneObject* turn = RotateBody.get() ? RotateBody.get() : &object();
  platform::Vec3 f = turn->transform().forward();
  platform::Vec3 r = turn->transform().right();
  // Dropping the height keeps the step level. The vector is not stretched back to full length, so
  // looking 60 degrees up or down halves the forward speed.
  f.y = 0;
  r.y = 0;
  platform::Vec3 p = body->transform().position();
  body->transform().SetPosition(p + f * forward + r * side);
  // Exact zero is safe to test: the sideways zone above yields precisely 0, and a released stick
  // gives 0 forward.
  if (forward == 0 && side == 0) {
    StopWalkSound();
  } else {
    WalkShake();
    PlayWalkSound();
  }
}

// ---- shooting and spread ---------------------------------------------------------------------

void PlayerController::Shoot() {
  // Called once per frame after aiming. A flown helicopter or a tank fires its own weapon instead
  // of the gun; otherwise the gun fires when its interval has passed, or reloads when it is empty.
  if (!IsAlive || IsSkilling || IsLockedStreetUI || IsEating) return;
  if (playerMode == Mode::Heli_Drive && autoShoot) {
    HeliController* heli = HeliController::GetInstance().get();
    if (heli && heli->WillUseMini()) {
      heli->UseChainGun();
      return;
    }
  }
  if (IsTankCart && autoShoot) {
    if (auto* car = CarController::GetInstance().get()) car->UseRocket();
    return;
  }
  // The launcher is fired through useBomb, so while it is shown the automatic fire rests and the
  // shot interval does not run.
  if (IsRPGShown()) return;
  // The interval starts anew from gunCD at each shot, so it is rounded up to whole frames: 0.025 s
  // at 60 frames per second means a shot every second frame.
  nextShotCD -= platform::Time::delta;
  if (autoShoot && reloading == 0 && nextShotCD <= 0 && !IsSwitchingWeapon) {
    if (bullet < 1)
      Reload();
    else
      shotABullet();
  }
}

// What the button does depends on the mode. For a ducked car gunner it first calls Show, which
// begins to fire after the gun is up if the button is still held.
void PlayerController::PressFire() {
  IsPressingToShot = true;
  if (playerMode == Mode::Sniper) autoShoot = true;
  if (playerMode == Mode::Heli_MiniGun)
    if (auto* gun = miniGun.get()) gun->StartFire();
  if (playerMode == Mode::Car_Fighter) {
    if (IsHiding)
      Show();
    else
      autoShoot = true;
  }
}

void PlayerController::ReleaseFire() {
  if (playerMode == Mode::Sniper) autoShoot = IsPressingToShot = false;
  // The mini gun stops; the held flag stays as it was.
  if (playerMode == Mode::Heli_MiniGun)
    if (auto* gun = miniGun.get()) gun->StopFire();
  if (playerMode == Mode::Car_Fighter) IsPressingToShot = autoShoot = false;
}

// The offset on each axis lies within spreadMaxEffect times the current spreadRatio: with 4 and
// 0.5 that is -2 to 2. A rested gun has a ratio of 0 and shoots straight.
platform::Vec3 PlayerController::CalSpreadAngle() const {
  float m = spreadMaxEffect * spreadRatio;
  float x = platform::Random::FloatRange(-m, m);
  float y = platform::Random::FloatRange(-m, m);
  float z = platform::Random::FloatRange(-m, m);
  return {x, y, z};
}

// Pellets scatter by up to 10 on each axis whatever spreadRatio is.
platform::Vec3 PlayerController::CalSpreadAngle_SG() {
  float x = platform::Random::FloatRange(-10, 10);
  float y = platform::Random::FloatRange(-10, 10);
  float z = platform::Random::FloatRange(-10, 10);
  return {x, y, z};
}

// Fires two bullets with the same angles: one starts at the gun's muzzle, the other at the camera,
// so that one follows the line of the crosshair. The second is returned for the caller to add
// penetration, criticals or size. gunDamage is read here, which the gun skills use to change the
// damage of a single volley.
Bullet_Self& PlayerController::FirePair(platform::Vec3 offset, float meters) {
  Bullet_Manager& factory = *Bullet_Manager::GetInstance();  // the scene's bullet factory must exist
  platform::SceneObject* cam = TheCam.get() ? TheCam.get() : &object();
  platform::Vec3 angles = cam->transform().eulerAngles() + offset;
  // The melee weapon has no muzzle, and the bounds keep its type from indexing past the five gun
  // heads; the camera's position is used instead.
  platform::SceneObject* head = gun_type >= 1 && gun_type <= 5 ? GunHead[static_cast<size_t>(gun_type - 1)].get() : nullptr;
  platform::Vec3 muzzle = head ? head->transform().position() : cam->transform().position();
  Bullet_Fake& fake = factory.MakeFakeBullet();
  Bullet_Self& real = factory.MakeABullet();
  // A positive length limits the flight by distance, anything else by time. The camera's bullet
  // gets slightly more, 52 for a length of 50 or 3.1 s instead of 3.0, and so lasts beyond the one
  // seen leaving the muzzle.
  if (meters > 0) {
    fake.Setup_Meter(muzzle, angles, 200, meters, gunDamage, 1);
    real.Setup_Meter(cam->transform().position(), angles, 200, meters + 2, gunDamage, BulletType::Normal);
  } else {
    fake.Setup_time(muzzle, angles, 200, 3.0f, gunDamage, 1);
    real.Setup_time(cam->transform().position(), angles, 200, 3.1f, gunDamage, BulletType::Normal);
  }
  // The link lets a caller reach the muzzle bullet through the returned one, as
  // Skill_SinglePowerShot does for the size.
  real.SetFake(fake);
  real.SetisPlayer();
  if (!bulletTail) fake.object().SetActive(false);
  return real;
}

// One pull of the trigger: a melee swing, ten pellets for type 4, or a single bullet for the other
// guns.
void PlayerController::shotABullet() {
  if (auto* director = CityMissionScript::GetInstance().get()) director->Result_Add_RoundShot(1);
  if (gun_type == kCQBType) {
    platform::Ref<PlayerController> self(*this);
    // COB_Effect starts the main stroke after 0.1 s and it lasts 0.2 s, so the hit falls in its
    // middle. The camera is read then, not now, so the blow follows where the player looks at that
    // moment.
    platform::Tweens::DelayedCall(0.2f, [self] {
      PlayerController* p = self.get();
      if (!p) return;
      Bullet_Manager* factory = Bullet_Manager::GetInstance().get();
      if (!factory) return;
      platform::SceneObject* cam = p->TheCam.get() ? p->TheCam.get() : &p->object();
      Bullet_Self& b = factory->MakeABullet();
      b.Setup_time(cam->transform().position(), cam->transform().eulerAngles() + p->CalSpreadAngle(), 200, 3.1f,
                   p->gunDamage, BulletType::Normal);
      b.SetisPlayer();
    }).BindTo(*this);
    COB_Effect();
    return;
  }
  // The critical skill is keyed by the zero-based class.
  int32_t gunClass = gun_type - 1;
  if (gun_type == 4) {
    // One roll decides for all ten pellets, so the blast is critical as a whole. A rate of 0.25
    // takes the rolls below 25.
    bool cri = platform::Random::IntRange(1, 101) <
               Skill([&] { return StaticHelper::GetSkillCriRate(gunClass); }) * 100.0f;
    for (int i = 0; i < 10; ++i) {
      Bullet_Self& b = FirePair(CalSpreadAngle_SG(), 0);
      // Unlike the critical, penetration is asked for each pellet separately.
      if (StaticHelper::GetSkillAmmoPene_Will()) b.SetPenetrate();
      if (cri) b.SetCri(gunClass);
    }
  } else {
    Bullet_Self& b = FirePair(CalSpreadAngle(), 0);
    if (platform::Random::IntRange(1, 101) < Skill([&] { return StaticHelper::GetSkillCriRate(gunClass); }) * 100.0f)
      b.SetCri(gunClass);
    // Type 3 goes through targets even without the penetration skill.
    if (StaticHelper::GetSkillAmmoPene_Will() || gun_type == 3) b.SetPenetrate();
  }
  shotABullet_Effect();
}

// Fires with a limited flight length and without rolling for criticals or penetration. The value
// -9998 stands for the range of the weapon in hand; if there is no weapon the length is 0, which
// FirePair treats as a flight limited by time.
void PlayerController::shotABullet_Distance(float distance) {
  if (distance == -9998.0f) {
    const auto& w = UsingWeapon();
    distance = w ? static_cast<float>(w->getShotRange()) : 0.0f;
  }
  if (gun_type == 4) {
    for (int i = 0; i < 10; ++i) FirePair(CalSpreadAngle_SG(), distance);
  } else {
    Bullet_Self& b = FirePair(CalSpreadAngle(), distance);
    if (gun_type == 3) b.SetPenetrate();
  }
  shotABullet_Effect();
}

// Everything a gun shot causes besides its bullets: sound, spread, flash, recoil, ammunition,
// startled villagers and the interval to the next shot. It runs once per volley, so ten pellets
// cost one round.
void PlayerController::shotABullet_Effect() {
  switch (gun_type) {
    case 1: SoundHandler::Play("GunFire_1"); break;
    case 2:
    case 5: SoundHandler::Play("GunFire_0"); break;
    case 3: SoundHandler::Play("GunFire_3"); break;
    case 4: SoundHandler::Play("GunFire_2"); break;
    default: break;
  }
  // The bullets are already on their way, so the added spread affects the next shot. SpreadHold
  // takes it back over time.
  spreadRatio = std::min(spreadRatio + spreadSpeed, 1.0f);
  if (gun_type >= 1 && gun_type <= 5) {
    const auto kind = static_cast<size_t>(gun_type - 1);
    for (auto* flash : {shotFire1[kind].get(), shotFire2[kind].get()})
      if (flash) {
        // A flash still showing the last shot starts over.
        flash->Stop(true, true);
        flash->Play();
      }
  }
  Recoil();
  // The saving skill is a percentage: 0.25 becomes 25, and only rolls above 25 cost a round.
  int32_t saveChance = static_cast<int32_t>(std::trunc(StaticHelper::GetSkillAmmoSave() * 100.0f));
  if (platform::Random::IntRange(1, 101) > saveChance) bullet -= 1;
  // The stored magazine follows each shot, so that switching weapons and back returns the right
  // count.
  StoreMagazine();
  displayBulletNum();
  // Villagers are startled at most once per SHOCK_VILLAGER_TIME, not by each round of a long
  // burst.
  if (shockVillager_timer <= 0) {
    villagersShocked.Raise(object().transform().position(), SHOCK_VILLAGER_RADIUS);
    shockVillager_timer = SHOCK_VILLAGER_TIME;
  }
  nextShotCD = gunCD;
}

// Animates the swing: 0.1 s to draw back, 0.2 s for the stroke, 0.1 s to rest. The interval is set
// before the blade is looked up, so melee hits stay paced even without a blade model.
void PlayerController::COB_Effect() {
  nextShotCD = gunCD;
  platform::SceneObject* blade = CQBWeapon.get();
  if (!blade) return;
  platform::Transform& t = blade->transform();
  platform::Ref<platform::SceneObject> ref(*blade);
  platform::Tweens::RotateEuler(t, {0, 0, 50}, 0.1f).SetFrom(platform::Vec3{0, 0, 0}).OnComplete([ref] {
    auto* b = ref.get();
    if (!b) return;
    platform::Tweens::RotateEuler(b->transform(), {0, 0, -50}, 0.2f).OnComplete([ref] {
      auto* c = ref.get();
      if (!c) return;
      SoundHandler::Play("GunFire_1");
      platform::Tweens::RotateEuler(c->transform(), {0, 0, 0}, 0.1f).OnComplete([ref] {
        if (auto* d = ref.get()) d->transform().SetLocalEulerAngles({0, 0, 0});
      });
    });
  });
}

// Spread decays by spreadCoolDown per second and stops at 0. Steady fire widens it only if
// spreadSpeed per shot outweighs this loss.
void PlayerController::SpreadHold() {
  spreadRatio = std::max(spreadRatio - spreadCoolDown * platform::Time::delta, 0.0f);
}

// Kicks the hand up and lets it fall back within 0.2 s.
void PlayerController::Recoil() {
  platform::SceneObject* h = GunHand.get();
  if (!h) return;
  // Running tweens on the hand are dropped and its pose is zeroed first; otherwise rapid shots
  // would start from a half-finished kick or sway and the hand would wander off.
  platform::Tweens::KillTarget(h->transform());
  h->transform().SetLocalPosition({0, 0, 0});
  h->transform().SetLocalEulerAngles({0, 0, 0});
  platform::Ref<platform::SceneObject> ref(*h);
  platform::Tweens::RotateEuler(h->transform(), {0, 0, 5}, 0.1f)
      .SetEase(platform::Ease::OutQuad)
      .OnComplete([ref] {
        if (auto* g = ref.get())
          platform::Tweens::RotateEuler(g->transform(), {0, 0, 0}, 0.1f).SetEase(platform::Ease::OutQuad);
      });
}

// Holding the button keeps refilling the timer, so the gunner ducks HIDE_TIME after letting go.
void PlayerController::carAction() {
  if (IsPressingToShot) hideTimer = HIDE_TIME;
  hideTimer -= platform::Time::delta;
  if (hideTimer <= 0 && !IsHiding) Hide();
}

// The tween's id lets Show cancel a lowering still under way, which would otherwise pull the gun
// down again while it is being raised.
void PlayerController::Hide() {
  IsHiding = true;
  if (auto* car = CarController::GetInstance().get()) car->Hideplayer();
  if (auto* h = GunHand.get()) platform::Tweens::RotateEuler(h->transform(), {0, 0, 90}, 0.2f).SetId("PlayerHide");
  if (auto* hud = Hud()) hud->HidePlayer();
}

void PlayerController::Show() {
  platform::Tweens::Kill(std::string_view("PlayerHide"));
  IsHiding = false;
  if (auto* car = CarController::GetInstance().get()) car->Showplayer();
  if (auto* hud = Hud()) hud->ShowPlayer();
  platform::Ref<PlayerController> self(*this);
  // Decided after the gun is up: if the button is still held, firing starts; after a mere tap the
  // gunner ducks again.
  auto after = [self] {
    PlayerController* p = self.get();
    if (!p) return;
    if (p->IsPressingToShot)
      p->autoShoot = true;
    else
      p->Hide();
  };
  if (auto* h = GunHand.get())
    platform::Tweens::RotateEuler(h->transform(), {0, 0, 0}, 0.2f).OnComplete(after);
  else
    after();
}

// ---- gun skills --------------------------------------------------------------------------------

PlayerController::GunSkill PlayerController::SkillOf(int32_t gunId) {
  // The skill belongs to the particular gun, not to its class; guns not listed have none.
  // SkillCooldown and UseGunSkill switch on the result, so a new skill needs a case in each.
  switch (gunId) {
    case 1: return GunSkill::Burst;
    case 10001: return GunSkill::Remain;
    case 10002: return GunSkill::Grenade;
    case 10003:
    case 10004:
    case 10005: return GunSkill::PowerShot;
    default: return GunSkill::None;
  }
}

float PlayerController::SkillCooldown(int32_t gunId) {
  switch (SkillOf(gunId)) {
    case GunSkill::Burst: return 5;
    case GunSkill::Remain: return 10;
    case GunSkill::Grenade:
    case GunSkill::PowerShot: return 30;
    default: return 0;
  }
}

// Gives the gun in hand its skill, ready to use. Shots blocked by a skill that was cut short are
// freed again by clearing IsSkilling.
void PlayerController::setGunSkill_reload() {
  const auto& gun = currentWeaponNumber != 0 ? theWeapon2 : theWeapon1;
  if (gun) setGunSkill_reload(gun->getId(), true, currentWeaponNumber);
  IsSkilling = false;
}

// Either grants the skill's single use (isBegin) or spends it, and restarts the cooldown in both
// cases. weaponNumber 0 selects the first gun's fields, any other number the second's.
void PlayerController::setGunSkill_reload(int32_t id, bool isBegin, int32_t weaponNumber) {
  bool first = weaponNumber == 0;
  int32_t& left = first ? gunSkillLeft_1 : gunSkillLeft_2;
  int32_t& leftMax = first ? gunSkillLeft_Max_1 : gunSkillLeft_Max_2;
  float& cd = first ? gunSkillCD_1 : gunSkillCD_2;
  float& cdMax = first ? gunSkillCD_Max_1 : gunSkillCD_Max_2;
  float cooldown = SkillCooldown(id);
  if (SkillOf(id) != GunSkill::None) {
    if (isBegin) {
      skill_Display();
      left = 1;
    } else {
      left -= 1;
    }
    leftMax = 1;
  } else {
    // With a maximum of 0 nothing is missing, so updateGunSkillCD does not recharge this gun.
    leftMax = 0;
  }
  cd = cooldown;
  cdMax = cooldown;
}

// Both guns recharge, also the one not in hand. After a grenade the count is 0; 30 s later it
// returns to 1 and the cooldown stands at 30 again for the next use.
void PlayerController::updateGunSkillCD() {
  auto tick = [](int32_t& left, int32_t leftMax, float& cd, float cdMax) {
    if (left >= leftMax) return;
    cd -= platform::Time::delta;
    if (cd != -999.0f && cd <= 0) {
      left += 1;
      cd = cdMax;
    }
  };
  tick(gunSkillLeft_1, gunSkillLeft_Max_1, gunSkillCD_1, gunSkillCD_Max_1);
  tick(gunSkillLeft_2, gunSkillLeft_Max_2, gunSkillCD_2, gunSkillCD_Max_2);
  skill_Display();
}

void PlayerController::skill_Display() {
  BattleUIManager* hud = Hud();
  if (!hud) return;
  bool first = currentWeaponNumber == 0;
  int32_t left = first ? gunSkillLeft_1 : gunSkillLeft_2;
  float cd = first ? gunSkillCD_1 : gunSkillCD_2;
  float cdMax = first ? gunSkillCD_Max_1 : gunSkillCD_Max_2;
  hud->SetGunSkill_Amount(left);
  // The display gets the share still to wait, 0.5 when 15 of 30 s are left, and 0 while a use is
  // available. The test of cdMax also avoids a division by zero for guns without a skill.
  hud->SetGunSkill_CD(left < 1 && cdMax > 0 ? cd / cdMax : 0.0f);
}

// Fires the skill of the gun in hand if it has a use left and no reload is running. Leaving early
// for a gun without a skill keeps the cooldown untouched.
void PlayerController::UseGunSkill() {
  if (reloading >= 1) return;
  if (currentWeaponNumber == 0 && gunSkillLeft_1 < 1) return;
  if (currentWeaponNumber > 0 && gunSkillLeft_2 < 1) return;
  const auto& gun = currentWeaponNumber != 0 ? theWeapon2 : theWeapon1;
  if (!gun) return;
  switch (SkillOf(gun->getId())) {
    case GunSkill::Burst: Skill_burstFire(); break;
    case GunSkill::Remain: Skill_RemainShot(); break;
    case GunSkill::Grenade: Skill_ShotGrenade(); break;
    case GunSkill::PowerShot: Skill_SinglePowerShot(); break;
    case GunSkill::None: return;
  }
  setGunSkill_reload(gun->getId(), false, currentWeaponNumber);
}

// Three shots at 0, 0.1 and 0.2 s. IsSkilling keeps Shoot from adding its own rounds until 0.3 s.
void PlayerController::Skill_burstFire() {
  IsSkilling = true;
  platform::Ref<PlayerController> self(*this);
  for (int i = 0; i < 3; ++i) {
    platform::Tweens::DelayedCall(0.1f * static_cast<float>(i), [self] {
      PlayerController* p = self.get();
      // The burst stops at an empty magazine.
      if (p && p->bullet > 0) p->shotABullet_Distance(-9998.0f);
    }).BindTo(*this);
  }
  platform::Tweens::DelayedCall(0.3f, [self] {
    if (auto* p = self.get()) p->IsSkilling = false;
  }).BindTo(*this);
}

// Empties the magazine in one volley, each bullet with a quarter of the damage: 20 rounds at 40
// make 20 bullets of 10. A single sound, flash and recoil go with it.
void PlayerController::Skill_RemainShot() {
  float d = getCurrentGunDistance();
  float keep = gunDamage;
  // FirePair reads the member, so it is changed for the volley and put back straight after;
  // leaving it changed would weaken the normal shots that follow.
  gunDamage = keep * 0.25f;
  for (int32_t i = 0; i < bullet; ++i) FirePair(CalSpreadAngle_SG(), d);
  gunDamage = keep;
  shotABullet_Effect();
  // Set after the effects, which may take one round themselves and store the count; the empty
  // magazine must be what remains stored.
  bullet = 0;
  StoreMagazine();
}

void PlayerController::Skill_ShotGrenade() {
  Bullet_Manager* factory = Bullet_Manager::GetInstance().get();
  if (!factory) return;
  platform::SceneObject* from = SkillShootPos.get() ? SkillShootPos.get() : &object();
  Bullet_Self& b = factory->MakeCannonBallBullet();
  b.Setup_time(from->transform().position(), from->transform().eulerAngles(), 55, 3.1f, 5, BulletType::Normal);
  b.SetFallSpeed(true, 1, true);
  // The radius is a fixed 15; the bomb area skill widens only what useBomb throws.
  b.SetExplode(StaticHelper::GetGrenadeDamage(), 15);
  b.SetisPlayer();
  b.ChangeModel(1);
}

// Puts a quarter of the damage of each round in the magazine into one bullet: 20 rounds at 40 give
// 200. A fuller magazine therefore makes a stronger shot.
void PlayerController::Skill_SinglePowerShot() {
  float keep = gunDamage;
  gunDamage = static_cast<float>(bullet) * (keep * 0.25f);
  Bullet_Self& b = FirePair(CalSpreadAngle(), getCurrentGunDistance());
  gunDamage = keep;
  b.SetScale(3);
  // The muzzle bullet is the one seen, so it has to grow along with the one fired from the camera.
  if (auto* f = b.fakeBullet.get()) f->SetScale(3);
}

void PlayerController::Skill_Healing() {
  PlayHealEffect();
  float amount = CarGunClass() == 6 ? 5.5f : 5.0f;
  HealBy(amount);
  SoundHandler::SelectTreasureBoxSound();
}

float PlayerController::getCurrentGunDistance() const {
  const auto& w = currentWeaponNumber != 0 ? theWeapon2 : theWeapon1;
  return w ? static_cast<float>(w->getShotRange()) : 0.0f;
}

// ---- support items and eating ------------------------------------------------------------------

void PlayerController::PressItem(size_t slot) {
  // slot is the index 0 to 2 set by setCasheSupItem and is not checked here; only an empty entry
  // is.
  if (supItem[slot]) useSupItem(supItem[slot]);
}

void PlayerController::PlayHealEffect() {
  if (auto* fx = Effect_Heal.get()) {
    fx->Stop(true, true);
    fx->Play();
  }
}

// In a car, driven or fought from, healing repairs the shield, otherwise the player's health. Both
// stop at their maximum, and the surplus is lost.
void PlayerController::HealBy(float amount) {
  if (IsDrivingCar || IsTankCart || playerMode == Mode::Car_Fighter) {
    Shield = std::min(MaxShield, Shield + amount);
    if (auto* hud = Hud()) hud->SetShield(Shield, MaxShield);
  } else {
    Health = std::min(MaxHealth, Health + amount);
    if (auto* hud = Hud()) hud->SetHealth(Health, MaxHealth);
  }
}

// Item strength follows the level stored in the profile. An item missing there counts as level 1,
// which callers turn into the base amount by subtracting 1.
float PlayerController::FixedItemLevel(int32_t id) const {
  try {
    return static_cast<float>(StaticHelper::GetUserWeapon(id)->getLevel());
  } catch (const std::out_of_range&) {
    Debug::LogError("PlayerController: the profile lacks item " + std::to_string(id) + "; level 1 is used");
    return 1.0f;
  }
}

// Uses one piece of a bomb or medicine. An empty stock does nothing.
void PlayerController::useSupItem(const std::shared_ptr<UserWeapon>& item) {
  if (!item || item->getAmount() <= 0) return;
  float save = 0;
  if (item->getType() == UserKey::ItemType::Bomb) {
    save = StaticHelper::GetSkillBombSave();
    useBomb(*item);
  } else if (item->getType() == UserKey::ItemType::Medicine) {
    save = StaticHelper::GetSkillMedSave();
    useHeal(*item);
  }
  // The saving skill may spare the item: 0.25 becomes 25, and a roll below 25 leaves the stock as
  // it was.
  int32_t roll = platform::Random::IntRange(1, 101);
  if (!(roll < static_cast<int32_t>(std::trunc(save * 100.0f)))) StaticHelper::AddWeaponAmount(*item, -1);
  if (auto* hud = Hud()) hud->SetItemBtn();
}

// The item's index picks the remedy. Index 0 heals 20 at level 1 and one more per level, so 30 at
// level 11, before the car factor and the medicine skill are applied.
void PlayerController::useHeal(const UserWeapon& item) {
  SoundHandler::SelectTreasureBoxSound();
  float skill = 1.0f + StaticHelper::GetSkillMedBetter();
  const int32_t index = item.getIndex();
  if (index == 0 || index == 1 || index == 4 || index == 5) PlayHealEffect();
  switch (index) {
    case 0: HealBy((FixedItemLevel(1001) - 1 + 20) * CarHealFactor() * skill); break;
    case 1:
      HealBy((FixedItemLevel(1002) - 1 + 30) / 6.0f * CarHealFactor() * skill);
      // Index 1 heals in portions: one now, the rest through slowHeal. A second use cancels the
      // pending portion and restarts the count, so two chains do not run side by side.
      slowHealAmount = 5;
      Unschedule("slowHeal");
      Schedule("slowHeal", 2.0f, [this] { slowHeal(); });
      break;
    case 4: HealBy((FixedItemLevel(1005) - 1 + 15) * CarHealFactor() * skill); break;
    case 5:
      // Index 5 repairs the shield even when the player is on foot, so it does not go through
      // HealBy.
      Shield = std::min(MaxShield, Shield + (CarGunClass() == 6 ? 16.5f : 15.0f) * skill);
      if (auto* hud = Hud()) hud->SetShield(Shield, MaxShield);
      break;
    default: break;
  }
}

// Handles one portion and schedules the next 2 s later until the count falls below 0. HealBy is
// asked each time, so a portion goes to the shield if the player has got into a car meanwhile.
void PlayerController::slowHeal() {
  Unschedule("slowHeal");
  HealBy((FixedItemLevel(1002) - 1 + 30) / 6.0f * CarHealFactor());
  slowHealAmount -= 1;
  if (slowHealAmount >= 0) Schedule("slowHeal", 2.0f, [this] { slowHeal(); });
}

// Indices 0 to 2 are thrown bombs and 3 is the rocket launcher. A ducked car gunner cannot use any
// of them.
void PlayerController::useBomb(const UserWeapon& item) {
  if (IsHiding && playerMode == Mode::Car_Fighter) return;
  Bullet_Manager* factory = Bullet_Manager::GetInstance().get();
  int32_t index = item.getIndex();
  // The skill widens the base radius of 15: 0.2 gives 18.
  float radius = 15.0f * (1.0f + StaticHelper::GetSkillBombArea());
  if (index >= 0 && index <= 2) {
    if (!factory) return;
    platform::SceneObject* from = SkillShootPos.get() ? SkillShootPos.get() : &object();
    Bullet_Self& b = factory->MakeCannonBallBullet();
    // Indexed by the item, in the order explosive, smoke, stun; the range test above keeps the
    // access within the three entries.
    const BulletType types[] = {BulletType::Normal, BulletType::Smoke, BulletType::Stun};
    b.Setup_time(from->transform().position(), from->transform().eulerAngles(), 55, 3.1f, index == 0 ? 5.0f : 1.0f,
                 types[index]);
    b.SetFallSpeed(true, 1, true);
    float damage = index == 0 ? StaticHelper::GetGrenadeDamage()
                              : (index == 1 ? StaticHelper::GetSmokeDamage() : StaticHelper::GetFlashDamage());
    b.SetExplode(damage, radius);
    b.SetisPlayer();
    b.ChangeModel(index + 1);
  } else if (index == 3) {
    // The first press only takes the launcher out; a press once it is in hand fires it.
    if (!IsRPGShown()) {
      SwitchRPG();
      return;
    }
    if (IsSwitchingWeapon || reloading != 0 || !factory) return;
    platform::SceneObject* from = RPG.get();
    Bullet_Self& b = factory->MakeRocketBullet();
    b.Setup_time(from->transform().position(), from->transform().eulerAngles(), 55, 3.1f, 1, BulletType::Normal);
    b.SetExplode(StaticHelper::GetRPGDamage(), radius);
    b.SetisPlayer();
    Reload();
  }
}

// Costs 10 coins and takes about a second, during which the food replaces the weapon in hand. With
// fewer coins nothing happens.
void PlayerController::EatTheMeat() {
  auto profile = StaticHelper::GetUserProfile();
  if (profile->getUserCoins() < 10) return;
  StaticHelper::AddCoinValue_NoSave(-10);
  // Read before the weapons are hidden, since afterwards nothing would tell which of them to bring
  // back.
  bool cqb = CQBWeapon.get() && CQBWeapon->activeSelf();
  // The food is in hand: no firing or weapon switching until it is eaten.
  IsEating = true;
  ShowObject(TheMeat, true);
  ShowObject(NormalGun, false);
  ShowObject(CQBWeapon, false);
  if (auto* meat = TheMeat.get()) meat->transform().SetLocalPosition({0, -0.1f, 0});
  Bite(0, cqb);
}

// Plays one move and calls itself for the next. cqbShown is passed along so that the last step can
// show the right weapon.
void PlayerController::Bite(int32_t step, bool cqbShown) {
  // Ten moves of 0.1 s: up, then five bites of down and up, the last ending down.
  platform::Ref<PlayerController> self(*this);
  if (step >= 10) {
    IsEating = false;
    ShowObject(TheMeat, false);
    ShowObject(cqbShown ? CQBWeapon : NormalGun, true);
    PlayHealEffect();
    // The meal heals the player directly and not through HealBy, so the car's shield gains nothing
    // from it.
    Health = std::min(MaxHealth, Health + 20);
    if (auto* hud = Hud()) hud->SetHealth(Health, MaxHealth);
    SoundHandler::SelectTreasureBoxSound();
    return;
  }
  if (step % 2 == 1) SoundHandler::DrinkPotionSound();
  float y = step % 2 == 0 ? 0.1f : -0.1f;
  auto next = [self, step, cqbShown] {
    if (auto* p = self.get()) p->Bite(step + 1, cqbShown);
  };
  if (auto* meat = TheMeat.get())
    platform::Tweens::MoveLocalY(meat->transform(), y, 0.1f).SetEase(step == 0 ? platform::Ease::OutCubic : platform::Ease::Linear).OnComplete(next);
  else
    platform::Tweens::DelayedCall(0.1f, next).BindTo(*this);
}

// ---- triggers and treasure boxes ---------------------------------------------------------------

void PlayerController::identify_Enter(platform::SceneObject& other) {
  // Trigger zones are told apart by parts of their names, and the tests are independent, so a name
  // with two of the parts starts both actions.
  const std::string& name = other.name();
  if (Contains(name, "TreasureBox")) touchBox(other);
  if (Contains(name, "CarEnterColl")) touchTheCar();
  if (Contains(name, "HeliEnterColl")) touchTheHeli();
  if (Contains(name, "_Gate")) {
    // Stored before the question, because AskGoMap and ConfirmGoMap read the gate from this field.
    touchedGate = name;
    AskGoMap();
  }
  if (Contains(name, "_EncounterBox")) NoticeStandNPC(other);
}

// Undoes what entering started. Gates are missing here on purpose of the flow: once a crossing has
// begun, leaving the gate does not call it off.
void PlayerController::identify_Exit(platform::SceneObject& other) {
  const std::string& name = other.name();
  if (Contains(name, "TreasureBox")) clearBox();
  if (Contains(name, "CarEnterColl")) leftTheCar();
  if (Contains(name, "HeliEnterColl")) leftTheHeli();
  if (Contains(name, "_EncounterBox")) LeftStandNPC();
}

// The trigger box is not the figure itself; its relay component points to it. A box that leads to
// no figure is logged and leaves talkingNpc as it was.
void PlayerController::NoticeStandNPC(platform::SceneObject& encounter) {
  auto* relay = encounter.Get<CollisionReflector_V>();
  platform::SceneObject* figure = relay ? relay->ReturnTarget.get() : nullptr;
  NPCStandScript* stand = figure ? figure->Get<NPCStandScript>() : nullptr;
  if (!stand) {
    platform::Log::Errorf("Encounter box '{}' leads to no standing figure", encounter.name());
    return;
  }
  talkingNpc = stand;
  stand->PlayerComeIn();
}

// The figure was remembered on entering, so the one told of the arrival is also told of the
// departure, even if it has since lost its link to the box.
void PlayerController::LeftStandNPC() {
  if (auto* stand = talkingNpc.get()) stand->PlayerGoOut();
  talkingNpc = nullptr;
}

// ---- map gates ---------------------------------------------------------------------------------

void PlayerController::AskGoMap() {
  // Set in ConfirmGoMap and cleared only at the end of the crossing, so touching a gate again in
  // between does not start a second one.
  if (isGoingMap) return;
  // A mission's enemies, points and boss belong to its map: a crossing would
  // clear them and leave the mission waiting for good.
  if (auto* missions = CityMissionScript::GetInstance().get(); missions && missions->IsPlayingMission()) return;
  auto* town = BigMapCenter::GetInstance().get();
  if (!town) return;
  // Only a positive region is a real neighbour; other results leave the player where he is.
  const int32_t next = town->FindNextMapRegionId(touchedGate);
  // A gate without a side letter leads nowhere either; it is a fault of the map.
  if (next == BigMapCenter::kNoSide) platform::Log::Errorf("player: the gate '{}' names no side", touchedGate);
  if (next > 0) ConfirmGoMap();
}

// Runs the whole crossing: the controls are locked and the camera tour starts at once, the map is
// exchanged behind a black screen from 1.2 s on, and 2 s after that the crossing is closed.
void PlayerController::ConfirmGoMap() {
  auto* town = BigMapCenter::GetInstance().get();
  if (!town) return;
  isGoingMap = true;
  if (auto* cut = CutSceneScript::GetInstance().get())
    cut->OpenMapRunner(GameText::GetCityName(BigMapCenter::PosToMapId(town->FindNextMapRegionId(touchedGate))));
  if (IsDrivingCar)
    if (auto* driver = DriverScript::GetInstance().get()) driver->AutoStep(true);
  IsLockedStreetUI = true;
  if (auto* hud = Hud()) hud->SwitchStreetWalkUI(false);
  platform::Ref<PlayerController> self(*this);
  if (auto* cam = BetterCameraManager::GetInstance().get()) {
    cam->Clear();
    if (TheCam.get() && MoveBody.get()) cam->AddPointLook(TheCam->transform().position(), *MoveBody.get(), 2.2f);
    // The end of the tour gives the controls back. The action is set before Play, so even a tour
    // that ends at once finds it.
    cam->SetEndAction([self] {
      auto* p = self.get();
      if (!p) return;
      if (auto* hud = Hud()) hud->SwitchStreetWalkUI(true);
      p->IsLockedStreetUI = false;
    });
    cam->Play();
  }
  const bool camUnlocks = BetterCameraManager::GetInstance().get() != nullptr;
  // The gate of this crossing: one touched on the way does not change where it leads.
  const std::string gate = touchedGate;
  Schedule("GoMapBlack", 1.2f, [self, camUnlocks, gate] {
    auto* p = self.get();
    if (!p) return;
    auto change = [self, gate] {
      auto* q = self.get();
      auto* t = BigMapCenter::GetInstance().get();
      if (!q || !t) return;
      // The old map goes before the new one is built, and the player is placed only after the
      // build, since his entry point lies on the new map.
      t->CloseMap();
      // A text such as 12_E is cut at the underscore: map position 12 is built and the player
      // enters at side E. With no underscore the side is empty.
      const std::string next = t->FindNextMap(gate);
      const size_t cut = next.find('_');
      // The grid's own texts: a position, "_" and a side.
      t->MakeMap(std::stoi(next.substr(0, cut)));
      t->MovePlayer(cut == std::string::npos ? std::string() : next.substr(cut + 1));
      if (auto* view = BigMapViewScript::GetInstance().get()) {
        view->SetCurrentCity(t->GetCurrentMapPos());
        // Remembered in the user's settings as the last city stayed in.
        StaticHelper::GetUserSetting(UserKey::LastStayCity)->setIntValue(t->GetCurrentMapPos());
        auto* data = MapDataHolder::GetInstance().get();
        if (auto* center = data ? data->MapCenter.get() : nullptr) {
          if (auto* mini = view->minimap.get()) {
            mini->SetMiddle(*center);
            mini->SetMapToMiddle();
          }
          view->SetPlusPos(center->transform().position());
        }
      }
      if (auto* earth = BetterCameraManager::GetInstance_Earth().get()) earth->ChangeCity();
      if (auto* ads = AdsManager::GetInstance().get())
        ads->ShowAds_Mapping([] { StageAnalyticsManager::AdvertisementEvent(AdsAnDataType::MapAds); });
    };
    // The exchange is hidden behind the black screen; without a display it takes place directly.
    if (auto* hud = Hud())
      hud->OpenBlack(change, 1.0f);
    else
      change();
    // Scheduled from within the first step, so it runs 3.2 s after the crossing began.
    p->Schedule("GoMapEnd", 2.0f, [self, camUnlocks] {
      auto* q = self.get();
      if (!q) return;
      // Without a scripted camera no tour ends to give the controls back.
      if (!camUnlocks) {
        if (auto* hud = Hud()) hud->SwitchStreetWalkUI(true);
        q->IsLockedStreetUI = false;
      }
      if (q->IsDrivingCar)
        if (auto* driver = DriverScript::GetInstance().get()) driver->AutoStep(false);
      if (auto* cut = CutSceneScript::GetInstance().get()) cut->CloseMapRunner();
      // From here on a gate can start the next crossing.
      q->isGoingMap = false;
      if (auto* view = BigMapViewScript::GetInstance().get()) view->GetNextMissionTarget();
    });
  });
}

// Starts the 3 s wait at a box. A second box touched during the wait is ignored, so the progress
// always belongs to targetingStatusObject.
void PlayerController::touchBox(platform::SceneObject& box) {
  if (IsStatusing) return;
  statusProgress = 0;
  statusProgress_Max = 3;
  if (auto* hud = Hud()) {
    hud->SwitchInfoBar(true);
    hud->SetInfoBarWord("Packing Box");
  }
  boxOpenCallBack = [this] { finishTouchBox(); };
  targetingStatusObject = box;
  IsStatusing = true;
}

// Advances the wait by the frame's time and runs the stored action when it is complete. Leaving
// the box clears IsStatusing and so stops it.
void PlayerController::touchingBox() {
  if (!IsStatusing) return;
  statusProgress += platform::Time::delta;
  if (auto* hud = Hud()) hud->SetBarPercent(statusProgress / statusProgress_Max);
  if (statusProgress >= statusProgress_Max && boxOpenCallBack) boxOpenCallBack();
}

// Opens the box that was waited at. If it was destroyed meanwhile the reference is empty, and only
// the bar is closed.
void PlayerController::finishTouchBox() {
  boxOpenCallBack = nullptr;
  if (auto* obj = targetingStatusObject.get())
    if (auto* box = obj->Get<TreasureBoxScript>()) box->Exit();
  clearBox();
}

// Reached both after a finished wait and on leaving the zone; the test makes the second of the two
// calls harmless. The progress itself is reset by the next touchBox.
void PlayerController::clearBox() {
  if (!IsStatusing) return;
  IsStatusing = false;
  if (auto* hud = Hud()) hud->SwitchInfoBar(false);
}

void PlayerController::GetTreasureBox(TreasureBoxScript&) {
  SoundHandler::Play("CollectItem");
  FPSGameCanter* run = FPSGameCanter::GetInstance().get();
  // A box counts as progress only in a started run whose win type is 0.
  if (run && run->GetWinType() == 0 && run->IsGameStarted()) run->AddProgress(1);
}

// The street controls are locked and the shop opened behind a black screen; without a display this
// happens at once. ExitShop gives the controls back.
void PlayerController::EnterShop(int32_t) {
  platform::Ref<PlayerController> self(*this);
  auto action = [self] {
    PlayerController* p = self.get();
    if (!p) return;
    p->IsLockedStreetUI = true;
    if (auto* hud = Hud()) hud->SwitchStreetWalkUI(false);
    if (auto* shop = NewShopUIScript::GetInstance().get()) shop->OpenOneShop();
  };
  if (auto* hud = Hud())
    hud->OpenBlack(action, 0.6f);
  else
    action();
}

void PlayerController::EnterShop_Car() {
  platform::Ref<PlayerController> self(*this);
  auto action = [self] {
    PlayerController* p = self.get();
    if (!p) return;
    p->IsLockedStreetUI = true;
    if (auto* hud = Hud()) hud->SwitchStreetWalkUI(false);
    if (auto* shop = NewShopUIScript::GetInstance().get()) shop->OpenOneShop_Car();
    // The car is refreshed and the shield filled to the value of the car now equipped.
    if (auto* car = CarController::GetInstance().get()) car->RefreshCar();
    p->SetShield(VelkFormula::GetCurrentCarShield());
  };
  if (auto* hud = Hud())
    hud->OpenBlack(action, 0.6f);
  else
    action();
}

void PlayerController::ExitShop() {
  // Guns may have been changed in the shop, so they are loaded again before the screen opens, with
  // full ammunition.
  RefreshGun();
  platform::Ref<PlayerController> self(*this);
  auto action = [self] {
    PlayerController* p = self.get();
    if (!p) return;
    // At tutorial status 20 the controls stay locked after the shop closes.
    if (StaticHelper::GetUserSetting(UserKey::TutorStatus)->getIntValue() != 20) {
      p->IsLockedStreetUI = false;
      if (auto* hud = Hud()) hud->SwitchStreetWalkUI(true);
    }
    if (auto* shop = NewShopUIScript::GetInstance().get()) shop->CloseOneShop();
    // The town's hour may have turned day or night while the shop was open.
    if (auto* town = BigMapCenter::GetInstance().get()) town->SetCurrentSky();
  };
  if (auto* hud = Hud())
    hud->OpenBlack(action, 0.6f);
  else
    action();
}

// The button to get in appears only once the car licence setting is above 0. The agent's obstacle
// avoidance is switched on near the car and off again in leftTheCar.
void PlayerController::touchTheCar() {
  if (StaticHelper::GetUserSetting(UserKey::Tutor_CarLincese)->getIntValue() > 0)
    if (auto* hud = Hud()) hud->SwitchEnterCarUI(true);
  if (auto* agent = nma.get()) agent->SetObstacleAvoidance(platform::ObstacleAvoidance::LowQuality);
}

void PlayerController::leftTheCar() {
  if (auto* hud = Hud()) hud->SwitchEnterCarUI(false);
  if (auto* agent = nma.get()) agent->SetObstacleAvoidance(platform::ObstacleAvoidance::None);
}

void PlayerController::touchTheHeli() {
  if (!IsDrivingCar)
    if (auto* hud = Hud()) hud->SwitchEnterHeliUI(true);
}

void PlayerController::leftTheHeli() {
  if (auto* hud = Hud()) hud->SwitchEnterCarUI(false);
}

// ---- health, hits, death --------------------------------------------------------------------

void PlayerController::SetHP(int32_t maxHp) {
  // Sets the maximum from the profile's value and fills health and shield. With car gun class 5 a
  // base of 100 becomes 110, and the health bonus then multiplies that.
  MaxHealth = static_cast<float>(maxHp);
  if (CarGunClass() == 5) MaxHealth *= 1.1f;
  if (StaticHelper::CheckHealthBonus()) MaxHealth *= UserKey::HealthBoost_Factor;
  Health = MaxHealth;
  SetShield(VelkFormula::GetCurrentCarShield());
  if (auto* hud = Hud()) hud->SetHealth(Health, MaxHealth);
}

// Recomputes only the maximum and leaves the current health alone. The bonuses must match those in
// SetHP, or the maximum would change between the two calls.
void PlayerController::RefreshHP() {
  MaxHealth = static_cast<float>(StaticHelper::GetCurrentMaxHp());
  if (CarGunClass() == 5) MaxHealth *= 1.1f;
  if (StaticHelper::CheckHealthBonus()) MaxHealth *= UserKey::HealthBoost_Factor;
}

void PlayerController::SetShield(float value) {
  MaxShield = value;
  Shield = MaxShield;
  if (auto* hud = Hud()) hud->SetShield(Shield, MaxShield);
}

// Fills the shield like SetShield but leaves the display alone; OpenShieldColor brings it up to
// date.
void PlayerController::RefreshShield() {
  MaxShield = VelkFormula::GetCurrentCarShield();
  Shield = MaxShield;
}

void PlayerController::OpenHpColor() {
  if (auto* hud = Hud()) hud->SetHealth(Health, MaxHealth);
}

void PlayerController::OpenShieldColor() {
  if (auto* hud = Hud()) hud->SetShield(Shield, MaxShield);
}

void PlayerController::BeingHit(BossBullet& boss) {
  // A plain boss bullet passes over a ducked gunner.
  if (boss.GetBulletType() == BossBulletType::Bullet && IsHiding) return;
  // The boss bullet is given the player-side bullet component and copies itself into it, so that
  // one set of rules in the other BeingHit handles both kinds.
  Bullet_Self& b = boss.object().Add<Bullet_Self>();
  boss.BecomeBulletSelf(b);
  // This mark makes BeingHit_Car halve the missile's damage.
  if (boss.GetBulletType() == BossBulletType::Missile) b.SetDamageCar();
  BeingHit(b);
}

// Tests in order: invincibility after a revival, the melee weapon's chance to evade, then whether
// the car takes the hit. Only what passes all three costs the player health.
void PlayerController::BeingHit(Bullet_Self& b) {
  if (Invincible) return;
  float damage = b.GetDamage();
  // An evasion skill of 0.25 lets rolls below 25 escape the hit entirely.
  if (gun_type == kCQBType && platform::Random::IntRange(1, 101) < StaticHelper::GetSkillCQBEvad() * 100.0f) return;
  if (IsCarSeated()) {
    BeingHit_Car(b);
    return;
  }
  if (auto* hud = Hud())
    hud->BeingDamged_Circle(b.object().transform().eulerAngles().y - object().transform().eulerAngles().y);
  Health -= damage;
  if (auto* hud = Hud()) hud->SetHealth(Health, MaxHealth);
  // Death is settled first and clears IsAlive, so a fatal hit does not use up an automatic heal.
  if (Health <= 0 && IsAlive) Die();
  if (Health <= 0.3f * MaxHealth && IsAlive) CheckAutoHeal();
}

// A hit on the car is taken from the shield. While a player is seated, an empty shield means his
// death; an empty car merely explodes.
void PlayerController::BeingHit_Car(Bullet_Self& b) {
  float damage = b.GetDamage();
  // Ducking and a car-damage mark do not add up: the damage is halved once. With car gun class 3 a
  // hit of 40 then becomes 20 and finally 18.
  if (IsHiding || b.GetIsDamageCar()) damage *= 0.5f;
  CarController* car = CarController::GetInstance().get();
  if (!car || !car->object().activeInHierarchy()) return;
  Shield -= CarGunClass() == 3 ? 0.9f * damage : damage;
  if (Shield <= 0 && IsAlive) {
    if (IsCarSeated())
      Die();
    else
      car->CarExplode();
  }
  if (Shield <= 0.3f * MaxShield && IsAlive) CheckAutoHeal();
  if (IsCarSeated()) {
    if (auto* hud = Hud()) hud->SetShield(Shield, MaxShield);
    // A helper object turned towards the bullet supplies the angle: its yaw relative to its parent
    // is where the hit came from.
    if (auto* arrow = BeingHitArrow.get()) {
      arrow->transform().LookAt(b.object().transform().position());
      if (auto* hud = Hud()) hud->BeingDamged_Circle(arrow->transform().localEulerAngles().y);
    }
  }
}

// Applies damage that has no bullet behind it. There is no direction to show, so the hit marker
// gets the angle 0.
void PlayerController::FakeBulletPlayer(float damage) {
  if (auto* hud = Hud()) hud->BeingDamged_Circle(0);
  Health -= damage;
  if (auto* hud = Hud()) hud->SetHealth(Health, MaxHealth);
  CarController* car = CarController::GetInstance().get();
  if (IsCarSeated() && car && car->object().activeInHierarchy()) {
    Shield -= CarGunClass() == 3 ? 0.9f * damage : damage;
    if (auto* hud = Hud()) hud->SetShield(Shield, MaxShield);
    if (Shield <= 0 && IsAlive) Die();
    if (Shield <= 0.3f * MaxShield && IsAlive) CheckAutoHeal();
  } else {
    if (Health <= 0 && IsAlive) Die();
    if (Health <= 0.3f * MaxHealth && IsAlive) CheckAutoHeal();
  }
}

// Uses up one automatic healing item for 15 health when health or shield has fallen to 30 percent.
// A negative slot means there is none; any other slot must be filled, as it is dereferenced here.
void PlayerController::CheckAutoHeal() {
  int32_t slot = StaticHelper::CheckHaveAutoHeal();
  if (slot < 0) return;
  StaticHelper::AddWeaponAmount(*Equipped(slot), -1);
  Health = std::min(MaxHealth, Health + 15.0f);
  if (auto* hud = Hud()) hud->SetHealth(Health, MaxHealth);
}

// IsAlive is cleared first, so hits that arrive during the death do not start it again.
void PlayerController::Die() {
  IsAlive = false;
  if (IsCarSeated()) {
    if (auto* car = CarController::GetInstance().get()) car->Explode_();
  } else if (!IsDrivingHeli) {
    if (auto* m = Model.get()) m->Play("dead", 0, 0.0f);
  }
  // Movement returns early for a dead player and would no longer stop the repeating sound, so it
  // is stopped here.
  StopWalkSound();
  DieMotionI();
}

// Locks the controls and shows the end that fits how the player died: in the car, in the
// helicopter or on foot. His own body is shown only on foot.
void PlayerController::DieMotionI() {
  IsLockedStreetUI = true;
  if (auto* hud = Hud()) hud->SwitchStreetWalkUI(false);
  CityMissionScript* director = CityMissionScript::GetInstance().get();
  if (IsCarSeated()) {
    if (director) director->SwitchOnCarEnd(true);
    SwitchOutlookBody(false);
  } else if (IsDrivingHeli) {
    if (director) director->SwitchOnHeliEnd(true);
    SwitchOutlookBody(false);
  } else {
    SwitchOutlookBody(true);
  }
  platform::SceneObject* body = MoveBody.get() ? MoveBody.get() : &object();
  if (auto* cam = BetterCameraManager::GetInstance().get()) cam->DoLoopRotate(body->transform().position(), 10, 5, 6);
  platform::Time::scale = 2.0f;
  // Puts the game speed back. The callback holds nothing of the player, so it does its work even
  // if he is gone by then.
  platform::Tweens::DelayedCall(1.0f, [] { platform::Time::scale = 1.0f; });
  if (auto* hud = Hud()) hud->OpenDyingCover();
}

// Gives back half of health and shield and 2 s without damage. IsAlive is raised by
// ResetCharacter, which also fills health, so a later call of that replaces the half set here.
void PlayerController::Revive50() {
  Health = 0.5f * MaxHealth;
  Shield = 0.5f * MaxShield;
  if (auto* run = FPSGameCanter::GetInstance().get()) run->SetCanReveieNow(false);
  PlayHealEffect();
  Invincible = true;
  platform::Ref<PlayerController> self(*this);
  platform::Tweens::DelayedCall(2.0f, [self] {
    if (auto* p = self.get()) p->Invincible = false;
  }).BindTo(*this);
}

void PlayerController::EnemyDie() {
  FPSGameCanter* run = FPSGameCanter::GetInstance().get();
  if (!run) return;
  run->AddScore(1);
  run->ReportActorProgress(UserKey::StageProgressType::Enemy, 1);
}

// ---- weapons ----------------------------------------------------------------------------------

void PlayerController::SetGunTypeBasicInfo(const UserWeapon& w) {
  // Stored one higher than the profile's class, so that classes 0 to 4 become types 1 to 5. Tables
  // indexed by type therefore subtract 1.
  gun_type = w.getGunType() + 1;
  gunCD = static_cast<float>(w.getShotInterval());
  spreadCoolDown = static_cast<float>(w.getSpreadCoolDown());
  spreadMaxEffect = static_cast<float>(w.getSpreadMaxEffect());
  // The recoil skill slows the growth of the spread: 0.25 leaves three quarters of it per shot.
  spreadSpeed = static_cast<float>(w.getSpreadSpeed()) * (1.0f - Skill([&] { return StaticHelper::GetSkillRecoil(w); }));
  // Base 10, factor 2 and level 5 give 20; a damage skill of 0.5 raises that to 30.
  gunDamage = static_cast<float>(w.getDamageBase() + w.getDamageFactor() * w.getLevel());
  gunDamage = gunDamage * (1.0f + Skill([&] { return StaticHelper::GetSkillDmgPlus(w); }));
  maxBullet = w.getMaxBullet();
  // A full magazine is only the starting value; SwitchWaepon then puts in the count stored for the
  // gun.
  bullet = maxBullet;
  displayBulletNum();
}

// The melee weapon poses as a gun with a one-round magazine. Its swings skip shotABullet_Effect,
// so the round is not used up and Shoot does not try to reload.
void PlayerController::SetCQBBasicInfo() {
  gun_type = kCQBType;
  // One swing every 2 s; a speed skill of 0.25 brings this to 1.5 s.
  gunCD = 2.0f * (1.0f - StaticHelper::GetSkillCQBSpeed());
  spreadCoolDown = spreadMaxEffect = spreadSpeed = 1.0f;
  gunDamage = 15.0f + StaticHelper::GetSkillCQBDmg();
  maxBullet = 1;
  bullet = 1;
  if (auto* hud = Hud()) hud->SetBullet(platform::TextFormat::Format("{0}/{1}", {bullet, maxBullet}));
}

// Points at the reserve of the gun in hand so that the caller can also reduce it. The melee
// weapon, number -1, has none and gives null.
int32_t* PlayerController::ReserveInHand() {
  if (currentWeaponNumber == 0) return &weapon1_MaxCap;
  if (currentWeaponNumber == 1) return &weapon2_MaxCap;
  return nullptr;
}

void PlayerController::StoreMagazine() {
  if (currentWeaponNumber == 0) weapon1_frontCap = bullet;
  if (currentWeaponNumber == 1) weapon2_frontCap = bullet;
}

// Shows rounds in the magazine and in reserve. With unlimited ammunition the second number is the
// magazine's size instead.
void PlayerController::displayBulletNum() {
  int32_t after = maxBullet;
  if (IsLimitAmmo) {
    int32_t* reserve = ReserveInHand();
    after = reserve ? *reserve : 0;
  }
  if (auto* hud = Hud()) hud->SetBullet(platform::TextFormat::Format("{0}/{1}", {bullet, after}));
}

void PlayerController::setCurrentBullet() { StoreMagazine(); }

bool PlayerController::IsRPGShown() const {
  auto* r = RPG.get();
  return r && r->activeSelf();
}

// The second sound follows after 1.3 s, whatever the length of the reload.
void PlayerController::PlayReloadSound() {
  SoundHandler::Play("Reloading");
  Schedule("ReloadingSound", 1.3f, [] { SoundHandler::Play("Reloading"); });
}

// reloading is 0 at rest, 1 when requested and 2 while running. A running reload or a full
// magazine makes this call do nothing; the rounds are added by ReloadProgress.
void PlayerController::Reload() {
  if (reloading != 0 || bullet >= maxBullet) return;
  PlayReloadSound();
  reloadTime_ = ReloadTime(gun_type, IsRPGShown());
  reloadElapsed_ = 0;
  if (auto* m = Model.get()) {
    // The animation is fitted to the reload: 1.2 s plays it about 2.19 times as fast, 3.0 s at
    // about 0.88.
    m->SetSpeed(2.633f / reloadTime_);
    m->Play("reloading", 0, 0.0f);
  }
  if (auto* hud = Hud()) hud->OpenReloading(reloadTime_);
  reloading = 1;
}

// Moves a reload along by one frame. The step from 1 to 2 takes a call of its own, so the animator
// is first asked for its progress one call after Play and not while it may still report the former
// state.
void PlayerController::ReloadProgress() {
  if (reloading == 2) {
    reloadElapsed_ += platform::Time::delta;
    // The body animation's clip, else the reload's own clock (the same length).
    auto* m = Model.get();
    bool through = m && m->HasState(0, "reloading")
                       ? m->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f
                       : reloadElapsed_ + 1e-4f >= reloadTime_;
    if (through) {
      reloading = 0;
      // A launcher's reload only takes time; no rounds move and the gun's magazine is left alone.
      if (!IsRPGShown()) {
        if (m) m->SetSpeed(1.0f);
        // With room for 30, 5 left and 10 in reserve, 25 are needed but 10 are added: the magazine
        // holds 15 and the reserve 0. Unlimited ammunition fills the gap whole.
        int32_t need = maxBullet - bullet;
        int32_t added = need;
        if (IsLimitAmmo) {
          int32_t* reserve = ReserveInHand();
          added = std::min(reserve ? *reserve : 0, need);
          if (reserve) *reserve -= added;
        }
        bullet += added;
        StoreMagazine();
        displayBulletNum();
      }
    }
  } else if (reloading == 1) {
    reloading = 2;
  }
}

// Turns the hand away, runs middle while it is turned, and turns it back, which takes twice the
// given seconds. Until then IsSwitchingWeapon blocks firing and a further switch. Without a hand,
// delays of the same length keep the timing.
void PlayerController::HandSwitch(float seconds, std::function<void()> middle) {
  IsSwitchingWeapon = true;
  platform::Ref<PlayerController> self(*this);
  auto back = [self, seconds, middle] {
    PlayerController* p = self.get();
    if (!p) return;
    middle();
    auto done = [self] {
      if (auto* q = self.get()) q->IsSwitchingWeapon = false;
    };
    if (auto* hand = p->GunHand.get())
      platform::Tweens::RotateEuler(hand->transform(), {0, 0, 0}, seconds).OnComplete(done);
    else
      platform::Tweens::DelayedCall(seconds, done).BindTo(*p);
  };
  if (auto* hand = GunHand.get()) {
    hand->transform().SetLocalEulerAngles({0, 0, 0});
    platform::Tweens::RotateEuler(hand->transform(), {0, 135, 0}, seconds).OnComplete(back);
  } else {
    platform::Tweens::DelayedCall(seconds, back).BindTo(*this);
  }
}

// Goes round from the first gun to the second, to the melee weapon and back to the first, that is
// 0, 1, -1, 0. A reload must finish first.
void PlayerController::PressSwitchGun() {
  if (reloading != 0) return;
  // With the launcher out the number stays, so this press puts it away and returns to the weapon
  // held before.
  if (!IsRPGShown()) currentWeaponNumber = currentWeaponNumber == 0 ? 1 : (currentWeaponNumber == 1 ? -1 : 0);
  if (currentWeaponNumber == 1 && !theWeapon2) currentWeaponNumber = -1;
  // An empty first slot (a profile that owns no gun yet) is passed over
  // rather than left selected while the hand still holds the melee weapon.
  if (currentWeaponNumber == 0 && !theWeapon1) currentWeaponNumber = theWeapon2 ? 1 : -1;
  if (currentWeaponNumber == -1)
    SwitchCQB();
  else if (currentWeaponNumber == 1)
    SwitchWaepon(theWeapon2);
  else
    SwitchWaepon(theWeapon1);
  skill_Display();
}

// Changes the models at once but the gun's values only when the hand is turned away. Callers set
// currentWeaponNumber beforehand, since the callback uses it to pick the stored magazine.
void PlayerController::SwitchWaepon(std::shared_ptr<UserWeapon> weapon) {
  if (IsSwitchingWeapon || IsEating) return;
  if (!weapon) {
    Debug::LogError("PlayerController: no weapon to switch to");
    return;
  }
  SoundHandler::Play("Reloading");
  ShowObject(RPG, false);
  ShowObject(CQBWeapon, false);
  ShowObject(NormalGun, true);
  // A skill of 0.2 shortens each half of the turn from 0.35 to 0.28 s.
  float t = 0.35f * (1.0f - StaticHelper::GetSkillWeaSwi());
  platform::Ref<PlayerController> self(*this);
  HandSwitch(t, [self, weapon] {
    PlayerController* p = self.get();
    if (!p) return;
    SoundHandler::Play("Reloading");
    p->SetGunTypeBasicInfo(*weapon);
    if (auto* rig = p->bodyNode.get()) rig->RefreshGun(weapon->getGunType(), weapon->getIndex());
    if (auto* hud = Hud()) hud->SetWeaponInfo(weapon);
    // Has to follow SetGunTypeBasicInfo, which fills the magazine; in the other order each switch
    // would be a free reload.
    if (p->currentWeaponNumber == 0) p->bullet = p->weapon1_frontCap;
    if (p->currentWeaponNumber == 1) p->bullet = p->weapon2_frontCap;
    p->displayBulletNum();
  });
}

// Does not change currentWeaponNumber; PressSwitchGun sets it to -1 before calling. The models
// change while the hand is turned away.
void PlayerController::SwitchCQB() {
  if (IsSwitchingWeapon || IsEating) return;
  platform::Ref<PlayerController> self(*this);
  HandSwitch(0.35f, [self] {
    PlayerController* p = self.get();
    if (!p) return;
    SoundHandler::Play("Reloading");
    ShowObject(p->NormalGun, false);
    ShowObject(p->RPG, false);
    ShowObject(p->CQBWeapon, true);
    p->SetCQBBasicInfo();
    if (auto* hud = Hud()) hud->SetCQWeapon();
  });
}

// The launcher is not part of the round of weapons: currentWeaponNumber and the gun's values stay,
// which lets PressSwitchGun find the way back.
void PlayerController::SwitchRPG() {
  if (IsSwitchingWeapon || IsEating) return;
  SoundHandler::Play("Reloading");
  platform::Ref<PlayerController> self(*this);
  HandSwitch(0.35f, [self] {
    PlayerController* p = self.get();
    if (!p) return;
    SoundHandler::Play("Reloading");
    ShowObject(p->NormalGun, false);
    ShowObject(p->CQBWeapon, false);
    ShowObject(p->RPG, true);
  });
}

// Takes rounds from a reserve, not from the magazine, and stops at 0: stealing 50 from 30 leaves
// none. weaponId counts from 0, unlike the id of setMaxCap.
void PlayerController::StealBullet(int32_t weaponId, int32_t amount) {
  if (weaponId == 1) weapon2_MaxCap = std::max(0, weapon2_MaxCap - amount);
  if (weaponId == 0) weapon1_MaxCap = std::max(0, weapon1_MaxCap - amount);
  displayBulletNum();
}

}  // namespace game
