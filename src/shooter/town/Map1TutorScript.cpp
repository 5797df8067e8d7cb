/*
 * Stages the tutorial's talks and camera flights from spots placed in the scene. The talk methods
 * pass their spots to Talk, which positions ally and player and picks the stand to show; the zoom
 * methods pass a camera spot, a target and an End value to Fly. When a flight and its hold are
 * over, FlightEnd returns the controls and uses the End value to set the arrow or the black bars.
 * Fly does not take the controls away itself, so a caller that wants them locked must do so
 * beforehand.
 */
#include "shooter/town/Map1TutorScript.h"

#include "platform/tweens/Tweens.h"
#include "profile/StageAnalyticsManager.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace game {
namespace {

PlayerController* Player() { return PlayerController::GetInstance().get(); }
NewTutorScript* Tutor() { return NewTutorScript::GetInstance().get(); }
void CameraOn(bool on) {
  if (auto* t = Tutor()) t->SwitchTutorCam(on);
}
// A missing spot gives a default position, so callers need no check of their own.
platform::Vec3 At(const platform::Ref<platform::SceneObject>& spot) {
  auto* s = spot.get();
  return s ? s->transform().position() : platform::Vec3{};
}
// Looked up at each call, and null while there is no car.
platform::SceneObject* PlayerCar() {
  auto* car = CarController::GetInstance().get();
  return car ? &car->object() : nullptr;
}
void ArrowTo(platform::SceneObject* target) {
  if (auto* p = Player()) {
    p->SetArrowTarget(target);
    p->SwitchArrow(true);
  }
}

}  // namespace

void Map1TutorScript::OnCreate() {
  instance = *this;
  if (auto* b = BlockI.get()) b->SetActive(false);
}

// ---- talking placements ------------------------------------------------------------------------

void Map1TutorScript::Talk(const platform::Ref<platform::SceneObject>& tobrinAt,
                           const platform::Ref<platform::SceneObject>& playerAt,
                           const platform::Ref<platform::SceneObject>& playerFaces, bool block, bool showTobrin,
                           int32_t stand) {
  if (auto* b = BlockI.get()) b->SetActive(block);
  CameraOn(false);
  auto* tutor = Tutor();
  if (NPCScript* ally = tutor ? tutor->GetTobrin() : nullptr) {
    // False does not hide the ally; it leaves the ally's visibility as it was. The ally is still
    // moved below.
    if (showTobrin) ally->object().SetActive(true);
    const platform::Vec3 at = At(tobrinAt);
    ally->object().transform().SetPosition(at);
    // The navigation agent is warped to the same point as the body, so the two agree on where the
    // ally stands.
    if (auto* a = ally->agent.get()) a->Warp(at);
    ally->object().transform().LookAt(At(playerAt));
  }
  if (auto* p = Player()) {
    const platform::Vec3 at = At(playerAt);
    // Position and facing belong to separate objects: MoveBody is placed, RotateBody is turned.
    if (auto* body = p->MoveBody.get()) body->transform().SetPosition(at);
    if (auto* a = p->nma.get()) a->Warp(at);
    if (auto* r = p->RotateBody.get()) r->transform().LookAt(At(playerFaces));
  }
  // The callers pass 0 for the weapon shop, 1 for missions, 2 for business and 3 for the car.
  if (auto* stands = CityObjectScript::GetInstance().get()) stands->SetTutor(stand);
}

void Map1TutorScript::WeaponShopTalking() { Talk(Weapon_Pos_Tobrin, Weapon_Pos_Player, Weapon_Pos_Tobrin, true, true, 0); }
// Uses the weapon shop's spots again but does not switch the ally on.
void Map1TutorScript::MissionTalking() { Talk(Weapon_Pos_Tobrin, Weapon_Pos_Player, Weapon_Pos_Tobrin, true, false, 1); }

void Map1TutorScript::BusinessTalking() {
  // The player faces the place under discussion instead of the ally, and the arrow then points to
  // that same object.
  Talk(Business_Pos_Tobrin, Business_Pos_Player, Business_Look_Player, false, false, 2);
  ArrowTo(Business_Look_Player.get());
}

void Map1TutorScript::CarTalking() {
  Talk(Car_Pos_Tobrin, Car_Pos_Player, Car_Look_Player, false, false, 3);
  ArrowTo(PlayerCar());
}

void Map1TutorScript::UnlockThingForMission() {
  if (auto* b = BlockI.get()) b->SetActive(false);
  auto* tutor = Tutor();
  if (NPCScript* ally = tutor ? tutor->GetTobrin() : nullptr) ally->object().SetActive(false);
}

// ---- zoom flights ----------------------------------------------------------------------------------

void Map1TutorScript::Fly(const platform::Ref<platform::SceneObject>& camAt, platform::SceneObject* target, End end) {
  CameraOn(true);
  platform::Ref<Map1TutorScript> self(*this);
  // Adds the 1.5 s hold after the 4 s flight, so control returns after about 5.5 s. The component
  // is looked up again at both stages, since it may be gone by then.
  auto finish = [self, end] {
    if (auto* t = self.get())
      t->Schedule("FlightEnd", kHoldSeconds, [self, end] {
        if (auto* t2 = self.get()) t2->FlightEnd(end);
      });
  };
  platform::Camera* cam = tutorCam.get();
  if (!cam) {
    // Nothing to fly: control comes back after the same time.
    Schedule("NoFlight", kFlySeconds, finish);
    return;
  }
  auto& ct = cam->object().transform();
  // Starting from the player's own view avoids a visible jump when the tutorial camera takes over.
  if (auto* p = Player())
    if (auto* playerCam = p->TheCam.get()) {
      ct.SetPosition(playerCam->transform().position());
      ct.SetEulerAngles(playerCam->transform().eulerAngles());
    }
  const platform::Vec3 spot = At(camAt);
  platform::Vec3 endAngles = ct.eulerAngles();
  // The looker serves as a probe: put at the end spot and turned to the target, it yields the
  // final angles before the camera moves. Without a target it keeps its own rotation; without a
  // looker the camera keeps its starting angles.
  if (auto* look = Looker.get()) {
    look->transform().SetPosition(spot);
    if (target) look->transform().LookAt(target->transform().position());
    endAngles = look->transform().eulerAngles();
  }
  platform::Tweens::Move(ct, spot, kFlySeconds).SetEase(platform::Ease::Linear);
  // Both tweens last equally long, so finish hangs on this one alone; on both it would end the
  // flight twice.
  platform::Tweens::RotateEulerWorld(ct, endAngles, kFlySeconds).SetEase(platform::Ease::Linear).OnComplete(finish);
}

void Map1TutorScript::FlightEnd(End end) {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchStreetWalkUI(true);
  if (auto* p = Player()) p->SetLockScreen(false);
  CameraOn(false);
  // The two arrow cases leave the black bars alone. ArrowOffBarsOff hides the arrow and then falls
  // into BarsOff.
  switch (end) {
    case End::ArrowWeapon: ArrowTo(Weapon_Look_Cam.get()); break;
    case End::ArrowMission: ArrowTo(Mission_look_Cam.get()); break;
    case End::ArrowOffBarsOff:
      if (auto* p = Player()) p->SwitchArrow(false);
      [[fallthrough]];
    case End::BarsOff:
      if (auto* t = Tutor()) t->SwitchBlackLine(false);
      break;
  }
}

void Map1TutorScript::ZoomWeaponShop() { Fly(Weapon_Pos_Cam, Weapon_Look_Cam.get(), End::ArrowWeapon); }

void Map1TutorScript::ZoomMission() {
  // Reported as the flight begins, not when it ends.
  StageAnalyticsManager::TutorEvent(TutorStageAnDataType::GoMission);
  Fly(Mission_Pos_Cam, Mission_look_Cam.get(), End::ArrowMission);
}

void Map1TutorScript::ZoomBusiness() { Fly(Business_Pos_Cam, Business_look_Cam.get(), End::ArrowOffBarsOff); }
// The car's object is fetched when the flight starts; with no car, the view takes the looker's
// current rotation.
void Map1TutorScript::ZoomCar() { Fly(Car_Pos_Cam, PlayerCar(), End::BarsOff); }
void Map1TutorScript::ZoomNewCity() { Fly(City_Pos_Cam, City_Look_Cam.get(), End::BarsOff); }

}  // namespace game
