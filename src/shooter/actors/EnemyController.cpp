/*
 * Runs one enemy, on foot or riding in a car, as a small state machine held in AICon. Once the run
 * has started, OnUpdate picks the step for the current state: idlers search, walkers close in,
 * shooters turn and fire, and car crew only fire. Setup or Setup_Car must come first, since they
 * set isAlive and the starting state. Hits enter through BeingHit, which wakes an unalerted enemy,
 * takes off health and hands over to Die. Car crew come back after a pause, while those on foot
 * are destroyed.
 */
#include "shooter/actors/EnemyController.h"

#include <algorithm>
#include <string>

#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "fx/SoundHandler.h"
#include "platform/anim/AnimationController.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tweens/Tweens.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace game {

namespace {

using platform::Vec3;

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

PlayerController* Player() { return PlayerController::GetInstance().get(); }

// Gives the origin when there is no player, so distance checks and aiming then work against (0, 0,
// 0).
Vec3 PlayerPos() {
  PlayerController* p = Player();
  return p ? p->transform().position() : Vec3{};
}

// Rows follow policeType minus one, so their order matters. The sound numbers do not follow the
// type: type 1 plays GunFire_1, but type 2 plays GunFire_0.
constexpr EnemyController::PoliceWeapon kWeapons[] = {
    {2, 2.5f, 20, 3.5f, "GunFire_1"},
    {4, 5, 40, 2, "GunFire_0"},
    {3, 1.2f, 15, 4.5f, "GunFire_3"},
    {5, 3.5f, 10, 3, "GunFire_2"},
};

}  // namespace

// Types count from 1, so type 3 reads kWeapons[2]. Anything outside 1 to 4 gives null, which
// callers must check.
const EnemyController::PoliceWeapon* EnemyController::WeaponOf(int32_t type) {
  return type >= 1 && type <= 4 ? &kWeapons[type - 1] : nullptr;
}

// Caches the last controller found among the children. The search runs again only while CharAni is
// empty, so clear CharAni after the rig changes.
platform::AnimationController* EnemyController::Animator() {
  if (auto* a = CharAni.get()) return a;
  auto all = object().GetAllInChildren<platform::AnimationController>(true);
  if (!all.empty()) CharAni = *all.back();
  return CharAni.get();
}

// ---- riding -------------------------------------------------------------------------------------

void EnemyController::Setup_Car() {
  // Die switches the object off between lives, so a revival has to switch it on again.
  object().SetActive(true);
  policeType = 1;
  if (auto* rig = HBN.get()) rig->SetupEnemy(HC.get(), "Police_1");
  CharAni = nullptr;
  if (auto* a = Animator()) a->Play("idle");
  AICon = AIStatue::CarShooting;
  isAlive = true;
  carDestroyed_ = false;
  Health = Health_Max;
  // Being alerted already keeps BeingHit from moving a rider into the Moving state.
  isAlerted = true;
  shootCD_Max = platform::Random::FloatRange(1, 4);
}

// AICon stays at CarShooting. The carDestroyed_ flag is what stops a revival already scheduled by
// Die.
void EnemyController::CarDestroy() {
  if (auto* a = Animator()) a->Play("dead");
  isAlive = false;
  carDestroyed_ = true;
}

// ---- each frame ---------------------------------------------------------------------------------

void EnemyController::OnUpdate() {
  FPSGameCanter* run = FPSGameCanter::GetInstance().get();
  if (!run || !run->IsGameStarted()) return;
  switch (AICon) {
    case AIStatue::Moving: MoveCheck(); break;
    case AIStatue::Shooting:
      // Must run before ShootStep, because it turns the body towards the player and ordinary shots
      // fly along the body's facing.
      AttackCheck();
      ShootStep();
      break;
    case AIStatue::CarShooting: ShootStep(); break;
    case AIStatue::Idling: Search(); break;
    case AIStatue::Waiting:
    case AIStatue::Dead: break;
  }
}

void EnemyController::ShootStep() {
  if (!isAlive) return;
  // Riders skip the line-of-sight test. For the rest, Aim runs only once the cooldown is spent, so
  // the ray is not cast every frame.
  if (shootCD <= 0 && (AICon == AIStatue::CarShooting || Aim())) {
    if (auto* a = Animator()) a->Play("shooting", 0, 0.0f);
    Bullet_Manager* factory = Bullet_Manager::GetInstance().get();
    const Vec3 muzzle = GunHead.get() ? GunHead->transform().position() : transform().position();
    const Vec3 facing = transform().eulerAngles();
    if (factory && isZombie) {
      Bullet_Self& b = factory->MakeEnemyBullet();
      b.Setup_time(muzzle, facing, 50, 3, static_cast<float>(monLv * 2 + 2), BulletType::Normal);
      b.SetEnemy();
      SoundHandler::Play("TalentPunch");
    } else if (factory && policeType == 4) {
      const Vec3 at = PlayerPos();
      // Six bullets go to separate points within 2 units of the player on each axis. With monLv at
      // 0 each carries 1, where a zombie's single bullet carries 2.
      for (int i = 0; i < 6; ++i) {
        const float x = platform::Random::FloatRange(-2, 2);
        const float y = platform::Random::FloatRange(-2, 2);
        const float z = platform::Random::FloatRange(-2, 2);
        Bullet_Self& b = factory->MakeEnemyBullet();
        b.Setup_Target(muzzle, at + Vec3{x, y, z}, 50, 3, static_cast<float>(monLv + 1), BulletType::Normal);
        b.SetEnemy();
      }
    } else if (factory) {
      const int32_t extra = platform::Random::IntRange(1, 4);
      Bullet_Self& b = factory->MakeEnemyBullet();
      b.Setup_time(muzzle, facing, 50, 3, static_cast<float>(monLv * 2 + extra), BulletType::Normal);
      b.SetEnemy();
    }
    if (!isZombie)
      if (const PoliceWeapon* w = WeaponOf(policeType)) SoundHandler::Play(w->sound);
    shootCD = shootCD_Max;
  }
  shootCD -= platform::Time::delta;
}

// Tells whether the way to the player is open. A refusal also changes state: the enemy goes back
// to walking for at least AIM_FAIL_DELAY.
bool EnemyController::Aim() {
  platform::SceneObject* aimer = Aimer.get() ? Aimer.get() : &object();
  aimer->transform().LookAt(PlayerPos());
  const Vec3 from = aimer->transform().position();
  auto hits = platform::Physics::RayCastAll(from, aimer->transform().forward(), 1000);
  // The loop below takes the first name that decides, so hits must be ordered nearest first. With
  // a "_block" at 5 and an "enemy" at 8, the shot is refused; the other way round it is allowed.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const platform::RayHit& a, const platform::RayHit& b) { return a.distance < b.distance; });
  for (const auto& h : hits) {
    platform::SceneObject* o = h.object();
    if (!o) continue;
    if (Has(o->name(), "_block")) {
      AICon = AIStatue::Moving;
      forceMoveTimer = AIM_FAIL_DELAY;
      WalkToPlayer();
      return false;
    }
    if (Has(o->name(), "enemy")) return true;
  }
  return true;
}

void EnemyController::MoveCheck() {
  platform::NavAgent* a = agent.get();
  if (!isAlive) {
    if (a) a->Stop();
    AICon = AIStatue::Dead;
    return;
  }
  const Vec3 player = PlayerPos();
  // Close to its goal the agent gets a new path each frame. Farther out the goal is checked only
  // every CHECK_PLAYER_POS_DELAY, and replaced if the player has moved more than shotDistance from
  // it.
  if (a && a->remainingDistance() <= 2) {
    WalkToPlayer();
  } else {
    checkPlayerPosTimer -= platform::Time::delta;
    if (checkPlayerPosTimer <= 0) {
      if (a && Vec3::Distance(a->destination(), player) > shotDistance) WalkToPlayer();
      checkPlayerPosTimer = CHECK_PLAYER_POS_DELAY;
    }
  }
  // Without this wait, an enemy whose aim was blocked within shotDistance would return to Shooting
  // on the next frame and never get round the obstacle.
  if (forceMoveTimer > 0) {
    forceMoveTimer -= platform::Time::delta;
    if (forceMoveTimer > 0) return;
  }
  if (Vec3::Distance(transform().position(), player) < shotDistance) {
    if (a) a->Stop();
    AICon = AIStatue::Shooting;
  }
}

void EnemyController::AttackCheck() {
  if (!isAlive) {
    if (auto* a = agent.get()) a->Stop();
    AICon = AIStatue::Dead;
    return;
  }
  const Vec3 player = PlayerPos();
  const Vec3 at = transform().position();
  // Uses the enemy's own height, so the body turns but does not tilt when the player stands higher
  // or lower.
  transform().LookAt({player.x, at.y, player.z});
  if (Vec3::Distance(at, player) > shotDistance) {
    AICon = AIStatue::Moving;
    WalkToPlayer();
  }
}

void EnemyController::Search() {
  if (Vec3::Distance(transform().position(), PlayerPos()) <= searchingDis) {
    AICon = AIStatue::Moving;
    isAlerted = true;
    WalkToPlayer();
  }
}

void EnemyController::WalkToPlayer() {
  platform::AnimationController* a = Animator();
  if (!a) return;
  // MoveCheck can call this every frame, and replaying the clip each time would restart it.
  if (!a->GetCurrentAnimatorStateInfo(0).IsName("walk")) a->Play("walk");
  if (auto* n = agent.get()) {
    n->SetDestination(PlayerPos());
    // Undoes the Stop given on entering Shooting.
    n->Resume();
  }
}

// ---- on foot ------------------------------------------------------------------------------------

void EnemyController::Setup(bool isAlert, bool zombie) {
  isAlerted = isAlert;
  policeType = platform::Random::IntRange(1, 5);
  if (zombie) {
    if (auto* r = SkMR.get())
      if (auto m = r->material()) m->SetColor("_MainColor", VelkUtils::MakeColor(0, 255, 0));
    shotDistance = 3;
    if (auto* a = agent.get()) a->SetSpeed(6);
  } else {
    if (auto* rig = HBN.get()) rig->SetupEnemy(HC.get(), "Police_" + std::to_string(policeType));
    const platform::Ref<EnemyController> self(*this);
    // The weapon's figures are applied a moment after SetupEnemy, so shotDistance and speed keep
    // their earlier values until then.
    platform::Tweens::DelayedCall(0.01f, [self] {
      if (auto* e = self.get()) e->ApplyWeapon();
    }).BindTo(*this);
  }
  isAlive = true;
  if (isAlerted) {
    AICon = AIStatue::Moving;
    WalkToPlayer();
  } else {
    AICon = AIStatue::Idling;
  }
  Animator();
}

void EnemyController::ApplyWeapon() {
  const PoliceWeapon* w = WeaponOf(policeType);
  if (!w) return;
  if (auto* rig = HBN.get()) rig->ChangeWeapon(w->slot);
  shootCD_Max = w->shootCD_Max;
  shotDistance = w->shotDistance;
  if (auto* a = agent.get()) a->SetSpeed(w->speed);
  CharAni = object().GetInChildren<platform::AnimationController>(true);
  if (auto* a = CharAni.get())
    if (auto* box = a->object().Get<platform::BoxCollider>()) box->SetEnabled(false);
}

void EnemyController::RedAlert() {
  isAlerted = true;
  AICon = AIStatue::Moving;
  WalkToPlayer();
}

// AICon is left alone, so if the run is still started, the next update carries on from the same
// state.
void EnemyController::Stop() {
  if (!isAlive || AICon == AIStatue::Dead) return;
  if (auto* a = agent.get()) a->Stop();
  if (auto* a = Animator()) a->Play("idle");
}

// Gives the same figures for any stage number, and refills Health to 20.
void EnemyController::SetStage(int32_t) {
  monLv = 0;
  Health = Health_Max = 20;
}

// Changes only the weapon on the rig; cooldown, range and speed are set by ApplyWeapon.
void EnemyController::setCareer() {
  if (const PoliceWeapon* w = WeaponOf(policeType))
    if (auto* rig = HBN.get()) rig->ChangeWeapon(w->slot);
}

// ---- hits and death -----------------------------------------------------------------------------

void EnemyController::BeingHit(float damage) {
  if (!isAlive) return;
  if (auto* a = Animator()) {
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    // Flinches only in the last 30 percent of the shooting clip, so the start of a shot is not cut
    // off.
    if (info.IsName("shooting") && info.normalizedTime > 0.7f) a->Play("hurt");
  }
  if (auto* b = Blood.get()) b->Play();
  // Comes before the damage, so that Die has the last word on AICon when the first hit kills.
  if (!isAlerted) {
    isAlerted = true;
    AICon = AIStatue::Moving;
    WalkToPlayer();
    CallForHelp();
  }
  Health -= damage;
  if (Health <= 0) Die();
}

void EnemyController::CallForHelp() {
  if (isZombie || AICon == AIStatue::Dead || AICon == AIStatue::CarShooting) return;
  // Each line gets its own roll and the first success ends the loop, so at most one voice plays.
  for (const char* line : {"PoliceVoice_4", "PoliceVoice_5", "PoliceVoice_1", "PoliceVoice_3"}) {
    if (VelkUtils::Throw100D(10)) {
      SoundHandler::Play(line);
      return;
    }
  }
}

void EnemyController::Die() {
  const platform::Ref<EnemyController> self(*this);
  // Riders do not reach EnemyDie and keep their state. They vanish after 2 seconds and return 3 to
  // 7 seconds later, so 5 to 9 seconds after dying.
  if (AICon == AIStatue::CarShooting) {
    if (auto* a = Animator()) a->Play("dead");
    isAlive = false;
    platform::Tweens::DelayedCall(2.0f, [self] {
      auto* e = self.get();
      if (!e) return;
      e->object().SetActive(false);
      platform::Tweens::DelayedCall(platform::Random::FloatRange(3, 7), [self] {
        auto* m = self.get();
        // A crew member whose car was destroyed meanwhile stays down.
        if (m && m->AICon == AIStatue::CarShooting && !m->carDestroyed_) m->Setup_Car();
      }).BindTo(*e);
    }).BindTo(*this);
    return;
  }
  if (auto* p = Player()) p->EnemyDie();
  if (auto* box = object().Get<platform::BoxCollider>()) box->SetEnabled(false);
  if (auto* a = Animator()) a->Play("dead");
  AICon = AIStatue::Dead;
  if (auto* a = agent.get()) a->Stop();
  isAlive = false;
  if (VelkUtils::Throw100D(20))
    SoundHandler::Play("TalentPoison", 0.5f);
  else if (VelkUtils::Throw100D(40))
    SoundHandler::Play("TalentSmoke", 0.5f);
  // Leaves time for the death clip before the object is destroyed.
  platform::Tweens::DelayedCall(5.0f, [self] {
    auto* e = self.get();
    if (!e) return;
    if (auto* a = e->agent.get()) a->Stop();
    if (auto* a = e->Animator()) a->SetEnabled(false);
    platform::Destroy(e->object());
  }).BindTo(*this);
}

}  // namespace game
