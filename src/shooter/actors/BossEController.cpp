/*
 * Runs a stationary boss whose weapons fire from countdown timers in OnUpdate. StartAI opens the
 * gate isStarted, and Halt closes it for both death and the stage's stop, which freezes the timers
 * and the transformation alike. Transformation sets transStage to 1, OnUpdate raises it as
 * animations finish, and secondStage then switches currentMode to 1, the value that brings the
 * four towers into play. Each tower method refills its own timer and sends its shots through Shot,
 * which aims at where the target stands at that moment.
 */
#include "shooter/actors/BossEController.h"

#include <string>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/core/Time.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace game {

using platform::Vec3;

// Empty references are skipped, so a box that is gone does not stop the rest from being switched.
void BossEController::SetBoxes(std::vector<platform::Ref<CollisionReflector_V>>& boxes, bool on) {
  for (auto& b : boxes)
    if (auto* r = b.get()) r->object().SetActive(on);
}

void BossEController::OnCreate() {
  transHp = 0.75f;
  // The tower boxes belong to the second form and stay off until secondStage switches them on.
  SetBoxes(CannonCollider, false);
}

// mainCannon_Timer is still 0 on a fresh boss, so the main cannon fires on the first update after
// this, not after a full 5 s.
void BossEController::StartAI() {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(kNameText));
  if (!HitCollider.empty())
    if (auto* r = HitCollider[0].get()) r->object().SetActive(true);
  isStarted = true;
  if (auto* an = animator.get()) an->Play("idle", 0, 0);
}

// Clearing isStarted also stops a transformation halfway, so secondStage cannot run later and
// switch the tower boxes back on.
void BossEController::Halt() {
  isStarted = false;
  SetBoxes(HitCollider, false);
  SetBoxes(CannonCollider, false);
}

void BossEController::OnUpdate() {
  if (!isStarted) return;
  const float dt = platform::Time::delta;
  mainCannon_Timer -= dt;
  if (mainCannon_Timer <= 0) tower0_Fire();
  // secondStage runs further down in this method, so the towers begin counting on the frame after
  // it.
  if (currentMode == 1) {
    if ((Cannon1_Timer -= dt) <= 0) tower1_Fire();
    if ((Cannon2_Timer -= dt) <= 0) tower2_Fire();
    if ((Cannon3_Timer -= dt) <= 0) tower3_Fire();
    if ((Cannon4_Timer -= dt) <= 0) tower4_Fire();
  }
  // The timers above run without an animator; the transformation steps and the return to idle
  // below need one.
  auto* an = animator.get();
  if (!an) return;
  const auto info = an->GetCurrentAnimatorStateInfo(0);
  // At most one step passes per frame, and only while the current animation is past 0.95 of its
  // length.
  if (transStage >= 1 && transStage <= 8) {
    if (info.normalizedTime > kStepDone) ++transStage;
  } else if (transStage == 9) {
    if (info.normalizedTime > kStepDone) {
      an->Play("transformer", 0, 0);
      transStage = 10;
    }
  } else if (transStage == 10) {
    if (info.normalizedTime > kStepDone) {
      // 999 matches none of the branches above, so secondStage runs once for each transformation.
      transStage = kTransDone;
      secondStage();
    }
  }
  // Read again, because the steps above may have started another animation since the first
  // reading.
  const auto now = an->GetCurrentAnimatorStateInfo(0);
  if (now.IsName("shooting") && now.normalizedTime > 0.9f)
    an->Play("idle", 0, 0);
  else if (now.IsName("shooting_2") && now.normalizedTime > 0.9f)
    an->Play("idle_2", 0, 0);
}

// Compares allies, then the player, then vehicles. Only a strictly smaller distance replaces the
// best so far, so on a tie the earlier candidate stays. Starting from the player gives a result
// even with both lists empty; it is null only when there is no player and no candidate.
platform::SceneObject* BossEController::getClosestTarget() const {
  auto* player = PlayerController::GetInstance().get();
  platform::SceneObject* best = player ? &player->object() : nullptr;
  float bestDistance = 9999999;
  const Vec3 me = transform().position();
  auto consider = [&](platform::SceneObject* o) {
    if (!o) return;
    const float d = Vec3::Distance(o->transform().position(), me);
    if (d < bestDistance) {
      bestDistance = d;
      best = o;
    }
  };
  auto* run = FPSGameCanter::GetInstance().get();
  if (run)
    for (auto& n : run->GetAliveNPCList()) consider(n.get());
  consider(player ? &player->object() : nullptr);
  if (run)
    for (auto& v : run->GetAliveVehicleList()) consider(v.get());
  return best;
}

// Without a bullet factory or a target nothing is fired. A missing muzzle falls back to the boss's
// own position, so a short ShootPos list still gives a shot.
void BossEController::Shot(size_t muzzle, platform::SceneObject* target, float speed, float scale) {
  auto* factory = Bullet_Manager::GetInstance().get();
  if (!factory || !target) return;
  auto* from = muzzle < ShootPos.size() ? ShootPos[muzzle].get() : nullptr;
  Bullet_Self& b = factory->MakeEnemyBullet();
  b.Setup_Target(from ? from->transform().position() : transform().position(), target->transform().position(), speed,
                 3, 8, BulletType::Normal);
  b.SetEnemy();
  b.SetScale(scale);
}

void BossEController::tower0_Fire() {
  const bool second = currentMode == 1;
  if (auto* an = animator.get()) an->Play(second ? "shooting_2" : "shooting", 0, 0);
  SoundHandler::Play("GunFire_0");
  Shot(second ? 9 : 0, getClosestTarget(), 50, 5);
  Shot(second ? 10 : 1, getClosestTarget(), 50, 5);
  // The timer is set, not added to, so the next interval counts from this frame and any overshoot
  // is dropped. A long frame therefore gives one shot, not several to catch up.
  mainCannon_Timer = second ? mainCannon_MaxTime_T2 : mainCannon_MaxTime_T1;
}

void BossEController::tower1_Fire() {
  // Refilled before the health check, so a tower at zero health keeps its rhythm without firing
  // every frame's test anew, and shoots on its next beat once its health is back.
  Cannon1_Timer = Cannon1_MaxTime;
  if (Cannon1_HP <= 0) return;
  SoundHandler::Play("GunFire_0");
  Shot(2, getClosestTarget(), 50, 2);
  Shot(3, getClosestTarget(), 50, 2);
}

void BossEController::tower2_Fire() {
  Cannon2_Timer = Cannon2_MaxTime;
  if (Cannon2_HP <= 0) return;
  SoundHandler::Play("GunFire_0");
  Shot(4, getClosestTarget(), 50, 2);
  Shot(5, getClosestTarget(), 50, 2);
}

void BossEController::tower3_Fire() {
  Cannon3_Timer = Cannon3_MaxTime;
  if (Cannon3_HP <= 0) return;
  SoundHandler::Play("GunFire_0");
  auto* player = PlayerController::GetInstance().get();
  // This tower aims at the player even when an ally or vehicle is nearer; with no player, Shot
  // gets null and fires nothing.
  platform::SceneObject* at = player ? &player->object() : nullptr;
  Shot(6, at, 50, 2);
  Shot(7, at, 50, 2);
}

void BossEController::tower4_Fire() {
  Cannon4_Timer = Cannon4_MaxTime;
  if (Cannon4_HP <= 0) return;
  SoundHandler::Play("GunFire_0");
  Shot(8, getClosestTarget(), 30, 2);
}

void BossEController::Transformation() {
  SoundHandler::Play("BossChangeToSecondStage");
  transStage = 1;
  if (auto* a = agent.get()) a->Stop();
  if (auto* an = animator.get()) an->Play("transformer_shake", 0, 0);
  // The first form's box goes off here and the tower boxes come on only in secondStage, so neither
  // takes hits while the animations run.
  if (!HitCollider.empty())
    if (auto* r = HitCollider[0].get()) r->object().SetActive(false);
}

void BossEController::secondStage() {
  currentMode = 1;
  // Full periods are loaded, so the new form opens with a pause: tower 1 fires after 1 s, tower 4
  // after 5 s and the main cannon after 15 s.
  mainCannon_Timer = mainCannon_MaxTime_T2;
  Cannon1_Timer = Cannon1_MaxTime;
  Cannon2_Timer = Cannon2_MaxTime;
  Cannon3_Timer = Cannon3_MaxTime;
  Cannon4_Timer = Cannon4_MaxTime;
  Cannon1_HP = CANNON1_MAXHP;
  Cannon2_HP = CANNON2_MAXHP;
  Cannon3_HP = CANNON3_MAXHP;
  Cannon4_HP = CANNON4_MAXHP;
  SetBoxes(CannonCollider, true);
  if (auto* an = animator.get()) an->Play("idle_2", 0, 0);
}

void BossEController::HitCannon(Bullet_Self& bullet, CollisionReflector_V& relay) {
  const std::string& name = relay.object().name();
  float* hp = nullptr;
  float max = 0, respawn = 0;
  const char* call = nullptr;
  if (name.find('1') != std::string::npos) {
    hp = &Cannon1_HP, max = CANNON1_MAXHP, respawn = CANNON1_RESPWAN, call = "RespawnCannon1";
  } else if (name.find('2') != std::string::npos) {
    hp = &Cannon2_HP, max = CANNON2_MAXHP, respawn = CANNON2_RESPWAN, call = "RespawnCannon2";
  } else if (name.find('3') != std::string::npos) {
    hp = &Cannon3_HP, max = CANNON3_MAXHP, respawn = CANNON3_RESPWAN, call = "RespawnCannon3";
  } else if (name.find('4') != std::string::npos) {
    hp = &Cannon4_HP, max = CANNON4_MAXHP, respawn = CANNON4_RESPWAN, call = "RespawnCannon4";
  }
  if (!hp) return;
  *hp -= bullet.GetDamage();
  if (*hp <= 0 && !IsScheduled(call)) Schedule(call, respawn, [hp, max] { *hp = max; });
}

}  // namespace game
