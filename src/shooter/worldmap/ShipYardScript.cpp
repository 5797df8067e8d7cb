/*
 * Stages the opening story as a chain of scenes, each placing camera, props and actors before it
 * arranges what follows. Setup() has to supply the camera beforehand, as the camera moves are
 * skipped without one. The camera's aim is either set once by a scene or, while `UpdateLookPoint`
 * is set, renewed every frame in OnUpdate(). Where a speech or a fight comes between scenes, the
 * chain pauses and is entered again from outside. HandOver() ends it by recording the tutorial
 * status and passing control to the town start.
 */
#include "shooter/worldmap/ShipYardScript.h"

#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/tweens/Tweens.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSInputter.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace game {
namespace {

// These lookups give null while the component does not exist, so their users test the result and
// leave out that part of the scene.
PlayerController* Player() { return PlayerController::GetInstance().get(); }
NewTutorScript* Tutor() { return NewTutorScript::GetInstance().get(); }
BattleUIManager* Hud() { return BattleUIManager::GetInstance().get(); }
NPCScript* Ally() {
  auto* t = Tutor();
  return t ? t->GetTobrin() : nullptr;
}
void Show(platform::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Show(platform::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}
void Event(TutorStageAnDataType t) { StageAnalyticsManager::TutorEvent(t); }
void InputsReset() {
  if (auto* j = JoyStickScript::GetInstance().get()) j->Reset();
  if (auto* i = FPSInputter::GetInstance().get()) i->Reset();
}
void Street(bool on) {
  if (auto* h = Hud()) h->SwitchStreetWalkUI(on);
}
void Lock(bool on) {
  if (auto* p = Player()) p->SetLockScreen(on);
}
void Bars(bool on) {
  if (auto* t = Tutor()) t->SwitchBlackLine(on);
}
void TutorCamOn(bool on) {
  if (auto* t = Tutor()) t->SwitchTutorCam(on);
}
// A spot that is not set gives the origin.
platform::Vec3 At(const platform::Ref<platform::SceneObject>& spot) {
  auto* s = spot.get();
  return s ? s->transform().position() : platform::Vec3{};
}
// The player's body under `parent` at the spot.
void BodyTo(platform::SceneObject* parent, const platform::Ref<platform::SceneObject>& spot) {
  auto* p = Player();
  auto* body = p ? p->MoveBody.get() : nullptr;
  if (!body) return;
  // Parent first, then the world position: the body lands on the spot whatever it hangs under, and
  // from then on rides along with that parent. A null parent detaches it.
  body->transform().SetParent(parent ? &parent->transform() : nullptr, true);
  body->transform().SetPosition(At(spot));
}
void TurnBody(platform::Vec3 to) {
  auto* p = Player();
  if (auto* r = p ? p->RotateBody.get() : nullptr) r->transform().LookAt(to);
}
void WarpAgent(platform::Vec3 to, bool moveBody) {
  auto* p = Player();
  if (auto* a = p ? p->nma.get() : nullptr) {
    a->Warp(to);
    // PlayNameOnSea() takes the position away from the agent; the landing gives it back here,
    // after the warp, so that the agent resumes from the new place.
    a->SetUpdatePosition(moveBody);
  }
}
// Aboard, nothing holds the player's own object up under the body it rides
// with: it keeps the fall it picked up there. It lands where the body lands.
void DropDrift() {
  auto* p = Player();
  auto* body = p ? p->MoveBody.get() : nullptr;
  // Zeroing the local position only makes sense for an object that hangs under the body. If it is
  // the body itself, or hangs elsewhere, this would throw it to the wrong place.
  if (!body || &p->object() == body || !p->transform().IsChildOf(body->transform())) return;
  p->transform().SetLocalPosition({});
  if (auto* b = p->object().Get<platform::Body>()) b->SetVelocity({});
}
// An actor placed at a spot with its agent warped there.
void Place(NPCScript& npc, platform::Vec3 at) {
  // Object and agent are moved together, so that the agent does not go on from its old place.
  npc.object().transform().SetPosition(at);
  if (auto* a = npc.agent.get()) a->Warp(at);
}

}  // namespace

void ShipYardScript::OnDestroyed() {
  // Clears the shared reference only if it still points here, so a yard created later keeps its
  // registration.
  if (instance.get() == this) instance = nullptr;
}

void ShipYardScript::OnUpdate() {
  auto* look = UpdateLookPoint.get();
  auto* cam = tutorCam.get();
  // Follows a target that moves, such as the departing car. With no look point, the angle a scene
  // has set stays as it is.
  if (look && cam) cam->object().transform().LookAt(look->transform().position());
}

// Hides the props that later scenes bring out: the sailor in PlayNameOnSea(), the boat in
// PlayBoatPark(), the road block and area in PlayAboard(), the car in CarAppear().
void ShipYardScript::Init() {
  Show(ShipSea_Sailor.get(), false);
  Show(MainSmallBoat.get(), false);
  Show(Aboard_RoadBlock.get(), false);
  Show(Aboard_GoArea.get(), false);
  Show(Car_TheCar.get(), false);
}

void ShipYardScript::Setup(platform::Camera* theTCam) {
  UpdateLookPoint = nullptr;
  tutorCam = theTCam;
}

// Stops the tanker's crossing or the car's departure, the two moves that run longer than their
// scenes and so have their id kept.
void ShipYardScript::CancelMove() {
  if (moveTweenId && platform::Tweens::IsTweening(moveTweenId)) platform::Tweens::Kill(moveTweenId);
  moveTweenId = {};
}

// Runs a chain link after a delay; through the Ref, the call does nothing if the yard is gone by
// then.
void ShipYardScript::Later(const char* id, float seconds, void (ShipYardScript::*link)()) {
  platform::Ref<ShipYardScript> self(*this);
  Schedule(id, seconds, [self, link] {
    if (auto* y = self.get()) (y->*link)();
  });
}

void ShipYardScript::CamAt(platform::SceneObject* parent, const platform::Ref<platform::SceneObject>& spot) {
  auto* cam = tutorCam.get();
  if (!cam) return;
  auto& t = cam->object().transform();
  // A null parent leaves the camera under its present one, unlike BodyTo(), which detaches.
  if (parent) t.SetParent(&parent->transform(), true);
  t.SetPosition(At(spot));
}

// ---- the chain ---------------------------------------------------------------------------------------

void ShipYardScript::PlayShipMoveOnSea() {
  if (auto* p = Player()) p->SwitchGunHand(false);
  UpdateLookPoint = nullptr;
  CamAt(MainTanker.get(), ShipSea_Cam_Pos);
  // One aim is enough here: the camera hangs under the tanker and is carried along with it.
  if (auto* cam = tutorCam.get()) cam->object().transform().LookAt(At(ShipSea_Cam_Look));
  TutorCamOn(true);
  if (auto* tanker = MainTanker.get()) {
    tanker->transform().SetLocalPosition(kSeaFrom);
    // 800 units in 100 s, 8 per second on average. The next scene starts after 5 s by the clock,
    // so the ship sails on behind the naming until PlayShipPark() cancels this move.
    moveTweenId = platform::Tweens::MoveLocal(tanker->transform(), kSeaTo, kSeaSeconds).id();
  }
  Schedule("FadeTitle", 3.0f, [] {
    if (auto* t = Tutor()) t->FadePres(0, 0.4f);
  });
  Later("PlayNameOnSea", 5.0f, &ShipYardScript::PlayNameOnSea);
}

void ShipYardScript::PlayNameOnSea() {
  UpdateLookPoint = nullptr;
  CamAt(MainTanker.get(), ShipSea_Cam_Pos_Nanme);
  if (auto* cam = tutorCam.get()) cam->object().transform().LookAt(At(ShipSea_PlayerPos));
  if (auto* p = Player())
    if (auto* a = p->nma.get()) a->SetUpdatePosition(false);
  BodyTo(MainTanker.get(), ShipSea_PlayerPos);
  // Facing the camera, level.
  if (auto* p = Player()) {
    auto* cam = tutorCam.get();
    auto* body = p->RotateBody.get();
    if (cam && body) {
      platform::Vec3 c = cam->object().transform().position();
      TurnBody({c.x, body->transform().position().y, c.z});
    }
  }
  Show(ShipSea_Sailor.get(), true);
  // No link is scheduled after this one: the tutorial leads through the naming and calls the
  // docking.
  Schedule("NamingTalk", 2.5f, [] {
    Bars(false);
    if (auto* t = Tutor()) t->PlaySpeech(100);
  });
}

void ShipYardScript::PlayShipPark() {
  // The crossing may still be running and would pull the same tanker against the docking move.
  CancelMove();
  auto* tutor = Tutor();
  // Takes the camera off the tanker, so that it stands still and watches the ship come in.
  CamAt(tutor ? &tutor->object() : nullptr, ShipPark_Cam_Pos);
  UpdateLookPoint = ShipPark_Cam_Look;
  auto* tanker = MainTanker.get();
  // Without a tanker no tween would end and call the next scene, so it is called directly.
  if (!tanker) {
    PlayBoatPark();
    return;
  }
  tanker->transform().SetLocalPosition(kParkFrom);
  platform::Ref<ShipYardScript> self(*this);
  platform::Tweens::MoveLocal(tanker->transform(), kParkTo, kParkSeconds)
      .SetEase(platform::Ease::OutCubic)
      .OnComplete([self] {
        if (auto* y = self.get()) y->PlayBoatPark();
      });
}

void ShipYardScript::PlayBoatPark() {
  auto* boat = MainSmallBoat.get();
  Show(boat, true);
  CamAt(nullptr, BoatPark_Cam_Pos);
  UpdateLookPoint = BoatPark_Cam_Look;
  if (boat) {
    boat->transform().SetLocalPosition(kBoatFrom);
    platform::Tweens::MoveLocal(boat->transform(), kBoatTo, kBoatSeconds).SetEase(platform::Ease::OutCubic);
  }
  // Moves the player from the tanker to the boat, to be carried along by its ride.
  BodyTo(boat, BoatPark_Pos_Player);
  // Timed to the 6 s ride but not tied to its tween, so the landing follows even without a boat.
  Schedule("OffBoard", kBoatSeconds, [self = platform::Ref<ShipYardScript>(*this)] {
    Event(TutorStageAnDataType::OffBoard);
    if (auto* y = self.get()) y->PlayAboard();
  });
}

void ShipYardScript::PlayAboard() {
  Bars(false);
  auto* p = Player();
  // Off the boat and under the map again, before DropDrift(), which resets the player's object
  // relative to this body.
  BodyTo(p ? p->MapParent.get() : nullptr, Aboard_Pos_Player);
  DropDrift();
  TurnBody(At(Aboard_Look_Player));
  WarpAgent(At(Aboard_Pos_Player), true);
  if (p) {
    p->SwitchOutlookBody(false);
    p->SetLockScreen(false);
    p->SwitchGunHand(false);
  }
  Street(true);
  // Comes before the area is armed: its PressNext() runs whatever step the tutorial stands at, and
  // does nothing while `canPress` is false.
  if (auto* t = Tutor()) t->PlayStage(1000);
  if (auto* ally = Ally()) {
    Place(*ally, At(Aboard_Pos_Tobrin));
    platform::Vec3 area = Aboard_GoArea ? Aboard_GoArea->object().transform().position() : platform::Vec3{};
    area.y = 0;
    auto& t = ally->object().transform();
    t.LookAt(area);
    platform::Vec3 e = t.localEulerAngles();
    // The area's height was set to 0, so LookAt() may have tilted the ally up or down. Dropping
    // the x angle keeps the turn and leaves him without that tilt.
    t.SetLocalEulerAngles({0, e.y, e.z});
    ally->PlayIdle();
  }
  TutorCamOn(false);
  if (auto* area = Aboard_GoArea.get()) {
    Show(area, true);
    area->Setup_Sudden([] {
      if (auto* t = Tutor()) t->PressNext();
    });
  }
  Show(Aboard_RoadBlock.get(), true);
}

void ShipYardScript::ZoomToTobrin() {
  InputsReset();
  Show(Aboard_GoArea.get(), false);
  Street(false);
  Bars(true);
  Lock(true);
  TutorCamOn(true);
  auto* cam = tutorCam.get();
  auto* p = Player();
  // Starts the flight at the player's own camera, so the view moves off from there instead of
  // jumping.
  if (cam && p && p->TheCam) cam->object().transform().SetPosition(p->TheCam->transform().position());
  NPCScript* ally = Ally();
  UpdateLookPoint = ally ? &ally->object() : nullptr;
  Event(TutorStageAnDataType::MeetTobrin);
  // Shared by both ways on: after the 2.5 s flight, or at once when there is no camera to fly.
  auto talk = [] {
    Bars(false);
    if (auto* t = Tutor()) t->PlaySpeech(1500);
  };
  if (!cam) {
    talk();
    return;
  }
  platform::Tweens::Move(cam->object().transform(), At(Zoom_Pos_Tobrin), 2.5f)
      .SetEase(platform::Ease::OutCubic)
      .OnComplete(talk);
}

void ShipYardScript::IncGangsterI() {
  InputsReset();
  if (auto* bomb = Gang_Bomb.get()) bomb->Play();
  SoundHandler::Explosive();
  const platform::Vec3 bombAt = Gang_Bomb ? Gang_Bomb->object().transform().position() : platform::Vec3{};
  if (auto* ally = Ally()) ally->object().transform().LookAt(bombAt);
  TutorCamOn(false);
  Bars(false);
  auto* p = Player();
  auto* body = p ? p->MoveBody.get() : nullptr;
  // The body's position if there is one, else that of the player's object, else the origin.
  const platform::Vec3 playerAt = body ? body->transform().position() : (p ? p->transform().position() : platform::Vec3{});
  if (auto* t = Tutor()) {
    const auto& guys = t->GetGangster();
    // Stops at the shorter list: two gangsters use the first two of the four spots, and a fifth
    // would stay where he is.
    for (size_t i = 0; i < guys.size() && i < Gang_Pos_GangAppear.size(); ++i) {
      NPCScript* guy = guys[i].get();
      if (!guy) continue;
      Place(*guy, At(Gang_Pos_GangAppear[i]));
      guy->object().transform().LookAt(playerAt);
    }
  }
  // Leaves 3 s for the blast; the gangsters are placed now, but StartGame() is called on them only
  // in the next link.
  Later("IncGangsterII", 3.0f, &ShipYardScript::IncGangsterII);
}

void ShipYardScript::IncGangsterII() {
  if (auto* ally = Ally()) {
    Place(*ally, At(Gang_Evad_Tobrin));
    if (Gang_Bomb) ally->object().transform().LookAt(Gang_Bomb->object().transform().position());
  }
  auto* t = Tutor();
  if (!t) return;
  t->PlaySpeech(2000);
  for (const auto& g : t->GetGangster())
    if (auto* guy = g.get()) guy->StartGame();
}

void ShipYardScript::CarAppear() {
  auto* car = Car_TheCar.get();
  Show(car, true);
  if (auto* p = Player()) {
    p->SetArrowTarget(car);
    p->SwitchArrow(true);
  }
  // The next link waits for the player to walk in here, with the arrow above showing the way to
  // the car.
  if (auto* area = Car_EnterArea.get()) {
    platform::Ref<ShipYardScript> self(*this);
    area->Setup_Sudden([self] {
      if (auto* y = self.get()) y->CarGoAway();
    });
  }
  Event(TutorStageAnDataType::KilledGuy);
  if (auto* ally = Ally()) {
    Place(*ally, At(Car_Pos_Tobrin));
    ally->object().transform().LookAt(At(Car_Look_Tobrin));
  }
  Show(BlockArea_001.get(), false);
}

void ShipYardScript::CarGoAway() {
  // The story leaves once: walking into the area again does nothing.
  if (carGone_) return;
  carGone_ = true;
  Street(false);
  Bars(true);
  Lock(true);
  // Body and agent go to the origin together, so neither is left behind at the car.
  if (auto* p = Player()) {
    if (auto* body = p->MoveBody.get()) body->transform().SetPosition({});
    if (auto* a = p->nma.get()) a->Warp({});
  }
  SoundHandler::CarStartSound();
  // Hidden because the story has him inside the departing car.
  if (auto* ally = Ally()) ally->object().SetActive(false);
  TutorCamOn(true);
  CamAt(nullptr, Car_Pos_Cam);
  auto* car = Car_TheCar.get();
  UpdateLookPoint = car;
  Event(TutorStageAnDataType::ReachCar);
  // The 20 s move outlasts the scene. HandOver() comes after 5 s, a quarter of the time, when the
  // cubic ease has covered only 1/64 of the way, so the car is still gathering speed.
  if (car) moveTweenId = platform::Tweens::Move(car->transform(), kCarTo, kCarSeconds).SetEase(platform::Ease::InCubic).id();
  Later("HandOver", kHandOverDelay, &ShipYardScript::HandOver);
}

void ShipYardScript::HandOver() {
  SoundHandler::CarEndSound();
  // Set ahead of the handover, so the status already reads 10 when YardToTutor() runs.
  StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(10);
  platform::Ref<ShipYardScript> self(*this);
  // The car's move is cancelled before YardToTutor(), since the yard's objects may be gone after
  // it.
  auto action = [self] {
    InputsReset();
    if (auto* h = Hud()) h->TutorLimitUI_Off();
    if (auto* y = self.get()) y->CancelMove();
    // This object goes with the ship yard from here on.
    if (auto* k = KavoCenter::GetInstance().get())
      k->YardToTutor();
    else
      platform::Log::Errorf("ShipYardScript: no town start to hand the story over to");
  };
  // Without a HUD there is no black cover to wait for, and the handover runs at once so that the
  // story does not stop here.
  if (auto* h = Hud())
    h->OpenBlack(action, 1.0f);
  else
    action();
}

}  // namespace game
