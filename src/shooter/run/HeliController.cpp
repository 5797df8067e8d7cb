/*
 * Takes the player aboard, flies the helicopter and sets the player down again. EnterHeli lifts
 * the body with a tween whose end calls SeatPilot; that sets isStartDriving, and from then on
 * OnUpdate also runs Fly and ReloadWeapons. GiveForce and Rotate store their input in momentumII
 * and momentum_rotate, which Fly applies and lets decay. OnUpdate keeps landDis current whether or
 * not anyone flies, and ExitHeli reads it to choose between ClimbDown and a refusal. ExitHeliNow
 * ends the ride without that test or a tween.
 */
#include "shooter/run/HeliController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/MapDataHolder.h"

namespace game {
namespace {

BattleUIManager* Hud() { return BattleUIManager::GetInstance().get(); }

// While it rises or climbs down, the player's body stays straight over the
// landing point.
void KeepOver(const platform::Ref<platform::SceneObject>& body, const platform::Ref<platform::SceneObject>& land) {
  // Runs on each tween update, when either object may already be gone, hence the null checks. Only
  // x and z are replaced, so the tween keeps control of the height.
  auto* b = body.get();
  auto* l = land.get();
  if (!b || !l) return;
  const auto p = b->transform().position();
  const auto lp = l->transform().position();
  b->transform().SetPosition({lp.x, p.y, lp.z});
}

// Moves toward 0 by `step`; the step may carry it past 0, as the flight
// model's decay does.
float TowardZero(float v, float step) {
  // With a step of 0.002, 0.001 becomes -0.001 and then 0.001 again, so a decayed value may swing
  // around 0 by less than one step instead of settling.
  if (v > 0) return v - step;
  if (v < 0) return v + step;
  return v;
}

}  // namespace

// ---- preparing ------------------------------------------------------------------------------

void HeliController::Setup() {
  auto* holder = MapDataHolder::GetInstance().get();
  Setup(holder ? holder->heliType : 0);
}

void HeliController::Setup(int32_t type) {
  object().SetActive(true);
  if (auto* p = PartalPos.get()) p->transform().SetLocalPosition({0, 0, 0});
  // The model must come before the rotors, because getRotor searches the children of the Body that
  // setOutLook creates.
  setOutLook(type);
  getRotor();
}

void HeliController::setOutLook(int32_t type) {
  // Asking for the current type again keeps the model. heliType starts at -1, so a first call with
  // type 0 still builds one.
  if (type == heliType) return;
  heliType = type;
  if (auto* old = Body.get()) platform::DestroyNow(*old);
  Body = nullptr;
  auto* parent = PartalPos.get();
  const std::string path = "Prefabs/Car/Heli_" + std::to_string(type);
  auto pf = platform::Assets::Load<platform::SceneObject>(path);
  if (!pf.get() || !parent) {
    platform::Log::Errorf("HeliController: no model '{}' or no tilting part", path);
    return;
  }
  auto& body = platform::Clone(*pf.get(), &parent->transform());
  body.SetActive(true);
  Body = body;
  if (type == 1) {
    body.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    body.transform().SetLocalPosition({0, 0, -2.5f});
  } else if (type == 0) {
    body.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    body.transform().SetLocalPosition({0, 0, 0});
  }
}

// Finds the rotors by name among the body's direct children; the match is case-sensitive and may
// be any part of the name. Both references are cleared first, so none is left pointing into a
// replaced model.
void HeliController::getRotor() {
  MainRotor = nullptr;
  TailRotor = nullptr;
  auto* body = Body.get();
  if (!body) return;
  auto& t = body->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    auto& child = t.GetChild(i).object();
    const std::string& name = child.name();
    if (name.find("main") != std::string::npos) MainRotor = child;
    if (name.find("tail") != std::string::npos) TailRotor = child;
    if (MainRotor.get() && TailRotor.get()) break;
  }
}

void HeliController::Setup_SideGun() {
  object().SetActive(true);
  // Shifts the tilting part 35 along its parent's x axis, while the helicopter's own position
  // stays. With rotateCenter turning the root, the model then circles around that position rather
  // than spinning in place.
  if (auto* p = PartalPos.get()) p->transform().SetLocalPosition({35, 0, 0});
  startEngine();
  SeatSideGunner();
}

// ---- seats and boarding -----------------------------------------------------------------------

void HeliController::EnterHeli() {
  auto* player = PlayerController::GetInstance().get();
  auto* body = player ? player->MoveBody.get() : nullptr;
  auto* land = PlayerLandPos.get();
  auto* tilt = PartalPos.get();
  if (!body || !land || !tilt) {
    platform::Log::Error("HeliController: cannot board without the player's body, landing point or tilting part");
    return;
  }
  // The agent gives up position and rotation before the lift, so that it doesn't work against the
  // tween moving the same body.
  if (auto* agent = player->nma.get()) {
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
  }
  // Stays true through the flight too: it is cleared at the end of ClimbDown or by ExitHeliNow,
  // not when the player is seated.
  boarding_ = true;
  body->transform().SetPosition(land->transform().position());
  platform::Ref<platform::SceneObject> bodyRef(*body), landRef(*land);
  platform::Ref<HeliController> self(*this);
  // The target height is read once, at the start. The tween handles y alone, and KeepOver supplies
  // x and z on each update.
  platform::Tweens::MoveY(body->transform(), tilt->transform().position().y, kBoardTime)
      .SetEase(platform::Ease::InOutCubic)
      .OnUpdate([bodyRef, landRef] { KeepOver(bodyRef, landRef); })
      .OnComplete([self] {
        if (auto* h = self.get()) h->SeatPilot();
      });
}

// Runs when the lift has ended. The body becomes a child of the seat with zero offset and no
// rotation of its own, so it follows the helicopter's moves and tilt without further code.
void HeliController::SeatPilot() {
  auto* player = PlayerController::GetInstance().get();
  if (!player) return;
  player->SetHeliControlMode(true);
  if (auto* body = player->MoveBody.get(); body && PlayerPos.get()) {
    body->transform().SetParent(&PlayerPos.get()->transform(), false);
    body->transform().SetLocalPosition({0, 0, 0});
    body->transform().SetLocalRotation(platform::Quat::identity());
  }
  if (auto* rb = player->RotateBody.get()) rb->transform().SetLocalRotation(platform::Quat::identity());
  if (auto* agent = player->nma.get()) {
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    // Switched off for the whole flight; ClimbDown enables it again before warping it.
    agent->SetEnabled(false);
  }
  if (auto* hud = Hud()) {
    hud->SwitchDownCarBtn(true);
    hud->SwitchJumpUI(false);
  }
  if (auto* rods = Rods.get()) rods->SetActive(false);
  // Lets OnUpdate run Fly and ReloadWeapons. Set this late, it keeps the helicopter from flying
  // off while the player is still rising.
  isStartDriving = true;
  if (heliType == 1)
    if (auto* hud = Hud()) hud->ShowHeli_Rocket();
}

// Unlike SeatPilot, this leaves isStartDriving alone and the agent enabled, so taking this seat
// does not start Fly or the weapon reload.
void HeliController::SeatSideGunner() {
  auto* player = PlayerController::GetInstance().get();
  if (!player) return;
  player->SetHeliRideMode(true);
  if (auto* body = player->MoveBody.get(); body && PlayerPos_Side.get()) {
    body->transform().SetParent(&PlayerPos_Side.get()->transform(), false);
    body->transform().SetLocalPosition({0, 0, 0});
    body->transform().SetLocalRotation(platform::Quat::identity());
  }
  if (auto* rb = player->RotateBody.get()) rb->transform().SetLocalRotation(platform::Quat::identity());
  if (auto* agent = player->nma.get()) {
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
  }
}

void HeliController::ExitHeli() {
  auto* probe = nma.get();
  // Both tests are needed: the probe must stand on the nav mesh, and it must have ended up less
  // than 0.5 from the landing point. If either fails, a message is shown and the flight goes on.
  if (probe && probe->isOnNavMesh() && landDis < 0.5f) {
    // Fly keeps running until the climb down has finished, so leftover momentum would carry the
    // helicopter on under the descending player.
    momentumII = {};
    if (auto* hud = Hud()) hud->SwitchDownCarBtn(false);
    ClimbDown();
    return;
  }
  if (auto* hud = Hud()) hud->ShowFlyText(kCannotLand, 1.5f);
}

void HeliController::ClimbDown() {
  auto* player = PlayerController::GetInstance().get();
  auto* body = player ? player->MoveBody.get() : nullptr;
  if (!body) return;
  player->SetHeliControlMode(false);
  player->SetCarMode(false);
  // Keeps the world position while changing parent, so the body doesn't jump as it leaves the
  // seat.
  if (auto* map = player->MapParent.get()) body->transform().SetParent(&map->transform(), true);
  if (auto* tilt = PartalPos.get()) {
    auto e = tilt->transform().localEulerAngles();
    // Takes out the pitch but keeps the heading, which the player's turning part then copies.
    tilt->transform().SetLocalEulerAngles({0, e.y, e.z});
    if (auto* rb = player->RotateBody.get()) rb->transform().SetRotation(tilt->transform().rotation());
  }
  platform::Ref<platform::SceneObject> bodyRef(*body);
  platform::Ref<platform::SceneObject> landRef = PlayerLandPos;
  platform::Ref<HeliController> self(*this);
  platform::Tweens::MoveY(body->transform(), 0.0f, kBoardTime)
      .SetEase(platform::Ease::InOutCubic)
      .OnUpdate([bodyRef, landRef] { KeepOver(bodyRef, landRef); })
      .OnComplete([self, bodyRef, landRef] {
        auto* h = self.get();
        auto* b = bodyRef.get();
        auto* pc = PlayerController::GetInstance().get();
        if (!h || !b || !pc) return;
        // The tween ends at height 0, which need not be the landing point's height, so the body is
        // put exactly on that point before the agent is warped there.
        if (auto* l = landRef.get()) b->transform().SetPosition(l->transform().position());
        if (auto* agent = pc->nma.get()) {
          // The agent is enabled and warped to the body before it may drive the position again; in
          // another order it could pull the body back to where it last stood.
          agent->SetEnabled(true);
          agent->Warp(b->transform().position());
          agent->SetUpdatePosition(true);
        }
        pc->ReturnToMapPos();
        if (auto* hud = Hud()) {
          hud->SwitchDownCarBtn(false);
          hud->SwitchJumpUI(true);
          hud->HideHeli_Rocket();
        }
        if (auto* rods = h->Rods.get()) rods->SetActive(true);
        h->isStartDriving = false;
        h->boarding_ = false;
      });
}

// Does the work of ExitHeli and ClimbDown in one call, with no landing test. The seat, HUD and
// flight flags are already reset when it returns, so a caller need not wait for a tween.
void HeliController::ExitHeliNow() {
  momentumII = {};
  if (auto* hud = Hud()) hud->SwitchDownCarBtn(false);
  auto* player = PlayerController::GetInstance().get();
  if (player) {
    player->SetHeliControlMode(false);
    player->SetCarMode(false);
    if (auto* body = player->MoveBody.get()) {
      if (auto* map = player->MapParent.get()) body->transform().SetParent(&map->transform(), true);
      if (auto* l = PlayerLandPos.get()) body->transform().SetPosition(l->transform().position());
      if (auto* agent = player->nma.get()) {
        agent->Warp(body->transform().position());
        agent->SetUpdatePosition(true);
      }
    }
    player->ReturnToMapPos();
  }
  if (auto* hud = Hud()) {
    hud->SwitchDownCarBtn(false);
    hud->SwitchJumpUI(true);
    hud->HideHeli_Rocket();
  }
  if (auto* rods = Rods.get()) rods->SetActive(true);
  isStartDriving = false;
  boarding_ = false;
}

void HeliController::MoveMapResetPos(platform::Vec3 pos, platform::Vec3 look) {
  auto& t = transform();
  // Height is kept, so a map change moves the helicopter only sideways.
  t.SetPosition({pos.x, t.position().y, pos.z});
  // The look target is raised or lowered to the tilting part's own height, which makes LookAt turn
  // it without pitching it.
  if (auto* tilt = PartalPos.get()) tilt->transform().LookAt({look.x, tilt->transform().position().y, look.z});
}

void HeliController::MoveMapReplace(const platform::SceneObject& node) {
  auto& t = transform();
  const auto p = node.transform().position();
  t.SetPosition({p.x, t.position().y, p.z});
  if (auto* tilt = PartalPos.get()) tilt->transform().SetRotation(platform::Quat::identity());
}

// ---- every frame --------------------------------------------------------------------------------

void HeliController::OnUpdate() {
  const float dt = platform::Time::delta;
  // The probe: a small distance after last frame's warp means walkable ground below.
  if (auto* probe = nma.get(); probe && PlayerLandPos.get()) {
    const auto land = PlayerLandPos.get()->transform().position();
    landDis = platform::Vec3::Distance(land, probe->transform().position());
    probe->Warp(land);
  }
  // Placed before the isStartDriving test so that the rotors also turn while nobody is piloting.
  SpinRotors(dt);
  if (!isStartDriving) return;
  Fly(dt);
  ReloadWeapons(dt);
}

void HeliController::SpinRotors(float dt) {
  auto* main = MainRotor.get();
  auto* tail = TailRotor.get();
  if (!main || !tail) return;
  // 3000 degrees a second is a little over 8 turns; a frame of 0.02 seconds turns the rotors by 60
  // degrees. The step is multiplied on the right, so it turns about the rotor's own axis.
  const float step = 3000.0f * dt;
  main->transform().SetLocalRotation(main->transform().localRotation() * platform::Quat::Euler(0, step, 0));
  tail->transform().SetLocalRotation(tail->transform().localRotation() * platform::Quat::Euler(step, 0, 0));
}

void HeliController::Fly(float dt) {
  auto& t = transform();
  // momentumII is a distance per frame, at most 0.5 on each axis. The y part is dropped because
  // GiveForce adds the tilted forward and right vectors, which can point up or down.
  momentumII = {std::clamp(momentumII.x, -0.5f, 0.5f), 0, std::clamp(momentumII.z, -0.5f, 0.5f)};
  const auto before = t.position();
  auto p = before + momentumII;
  if (auto* holder = MapDataHolder::GetInstance().get())
    if (auto* board = holder->BoardMesh.get()) {
      const auto b = board->bounds();
      // Keeps the helicopter's root inside the board's box; without a map holder or board it can
      // fly on without limit.
      p.x = std::clamp(p.x, b.min().x, b.max().x);
      p.z = std::clamp(p.z, b.min().z, b.max().z);
    }
  p.y = before.y;
  t.SetPosition(p);
  // Cleared every frame, so the 0.4 limit in GiveForce applies to the input of one frame.
  momentum = {};
  if (auto* tilt = PartalPos.get()) {
    tilt->transform().SetLocalEulerAngles(tilt->transform().localEulerAngles() + momentum_rotate * dt);
    LimitPitch();
  }
  // The speed decays by 0.1 a second: from the full 0.5 it takes about 5 seconds to drift to a
  // stop without new input.
  momentumII = {TowardZero(momentumII.x, 0.1f * dt), 0, TowardZero(momentumII.z, 0.1f * dt)};
  momentum_rotate = {TowardZero(momentum_rotate.x, 20.0f * dt), TowardZero(momentum_rotate.y, 20.0f * dt), 0};
}

// Holds the pitch between -20 and 40 degrees, with angles read as 0 to 360. A pitch of 50 becomes
// 40, while 330, which is -30, becomes 340, which is -20.
void HeliController::LimitPitch() {
  auto* tilt = PartalPos.get();
  if (!tilt) return;
  auto e = tilt->transform().localEulerAngles();
  if (e.x > 40 && e.x < 180) e.x = 40;
  if (e.x < 340 && e.x > 180) e.x = 340;
  tilt->transform().SetLocalEulerAngles(e);
}

void HeliController::ReloadWeapons(float dt) {
  // Counts down before the early return below, so the chain gun recovers even when the rockets are
  // full.
  mgCD -= dt;
  if (rocketAmount >= rocketAmount_Max) return;
  rocketCD -= dt;
  if (auto* hud = Hud()) hud->SetHeli_Rocket_CD(rocketCD / ROCKET_CD_TIME);
  // Stock and cooldown both start at 0, so the first flight frame with time passing grants a
  // rocket. The other four follow at 3 second steps, filling the stock of 5 after about 12
  // seconds.
  if (rocketCD <= 0) {
    rocketAmount += 1;
    if (auto* hud = Hud()) hud->SetHeli_Rocket_Amount(static_cast<int32_t>(rocketAmount));
    rocketCD = ROCKET_CD_TIME;
  }
}

// ---- flight input and weapons ---------------------------------------------------------------------

void HeliController::GiveForce(platform::Vec3 v) {
  v = v * 3.0f;
  // Together with the line above, input is scaled by 9 before the limit: 0.02 gives 0.18, while
  // 0.05 would give 0.45 and is cut to 0.4. The x part pushes along the tilting part's forward
  // axis and the z part along its right.
  momentum = {std::clamp(momentum.x + 3 * v.x, -0.4f, 0.4f), 0, std::clamp(momentum.z + 3 * v.z, -0.4f, 0.4f)};
  auto* tilt = PartalPos.get();
  if (!tilt) return;
  const float dt = platform::Time::delta;
  momentumII += tilt->transform().forward() * (momentum.x * dt * 1.5f);
  momentumII += tilt->transform().right() * (momentum.z * dt * 1.5f);
}

void HeliController::Rotate(platform::Vec3 v) {
  // Replaces the old turn rate instead of adding to it. The turn is applied here at once, scaled
  // so that at 60 frames a second v is in degrees per frame; Fly then applies the same rate per
  // second as a fading after-turn.
  momentum_rotate = {v.x, v.y, 0};
  if (auto* tilt = PartalPos.get()) {
    tilt->transform().SetLocalEulerAngles(tilt->transform().localEulerAngles() +
                                          momentum_rotate * (platform::Time::delta * 60.0f));
    LimitPitch();
  }
}

platform::Vec3 HeliController::CalSpreadAngle() const {
  // The chain gun has no spread: each axis draws between -0 and 0.
  return {platform::Random::FloatRange(-0.0f, 0.0f), platform::Random::FloatRange(-0.0f, 0.0f),
          platform::Random::FloatRange(-0.0f, 0.0f)};
}

void HeliController::UseChainGun() {
  if (mgCD > 0) return;
  auto* bullets = Bullet_Manager::GetInstance().get();
  auto* muzzle = ShootPos.get();
  if (!bullets || !muzzle) return;
  const auto spread = CalSpreadAngle();
  auto& b = bullets->MakeABullet();
  b.Setup_time(muzzle->transform().position(), muzzle->transform().eulerAngles() + spread, 150, 3.1f, 20,
               BulletType::Normal);
  b.SetCanSeeBullet();
  SoundHandler::Play("GunFire_1");
  // The cooldown is set, not added to, so time spent idle earns no extra shots. At 0.1 seconds
  // this allows at most 10 shots a second.
  mgCD = MG_CD_TIME;
}

void HeliController::UseRocket() {
  if (rocketAmount <= 0) return;
  auto* bullets = Bullet_Manager::GetInstance().get();
  auto* muzzle = ShootPos.get();
  if (!bullets || !muzzle) return;
  auto& b = bullets->MakeRocketBullet();
  // Taken from the stock only after the bullet manager and muzzle were found, so a failed launch
  // costs nothing. No delay separates launches; the stock alone limits them.
  rocketAmount -= 1;
  if (auto* hud = Hud()) hud->SetHeli_Rocket_Amount(static_cast<int32_t>(rocketAmount));
  b.Setup_time(muzzle->transform().position(), muzzle->transform().eulerAngles(), 50, 5, 1000, BulletType::Normal);
  b.SetExplode(200, 8);
}

// Each rotor makes two half turns, and the end of the main rotor's second one calls this again for
// both. There is no stop flag: the cycle goes on while the helicopter and its main rotor exist.
void HeliController::startEngine() {
  platform::Ref<HeliController> self(*this);
  auto* main = MainRotor.get();
  auto* tail = TailRotor.get();
  if (main) {
    main->transform().SetLocalEulerAngles({0, 1, 0});
    platform::Ref<platform::SceneObject> m(*main);
    platform::Tweens::RotateEuler(main->transform(), {0, 180, 0}, ROTOR_ROLL_TIME).OnComplete([self, m] {
      auto* r = m.get();
      if (!r || !self.get()) return;
      r->transform().SetLocalEulerAngles({0, 181, 0});
      platform::Tweens::RotateEuler(r->transform(), {0, 359, 0}, ROTOR_ROLL_TIME).OnComplete([self] {
        if (auto* h = self.get()) h->startEngine();
      });
    });
  }
  if (tail) {
    tail->transform().SetLocalEulerAngles({1, 0, 0});
    platform::Ref<platform::SceneObject> tr(*tail);
    platform::Tweens::RotateEuler(tail->transform(), {180, 0, 0}, ROTOR_ROLL_TIME).OnComplete([tr] {
      auto* r = tr.get();
      if (!r) return;
      r->transform().SetLocalEulerAngles({181, 0, 0});
      platform::Tweens::RotateEuler(r->transform(), {359, 0, 0}, ROTOR_ROLL_TIME);
    });
  }
}

void HeliController::rotateCenter() {
  // One id per helicopter, so the circling can be found and killed.
  static int32_t nextId = 7230000;
  if (rotate_TweenId == 0) rotate_TweenId = ++nextId;
  platform::Ref<HeliController> self(*this);
  // One lap takes 45 seconds, about 8 degrees a second, and its end starts the next under the same
  // id. Each update also sets the root's pitch and roll to 0.
  platform::Tweens::Value(359.0f, 0.0f, 45.0f, [self](float a) {
    if (auto* h = self.get()) h->transform().SetEulerAngles({0, a, 0});
  })
      .SetId(rotate_TweenId)
      .OnComplete([self] {
        if (auto* h = self.get()) h->rotateCenter();
      });
}

}  // namespace game
