/*
 * Turns damage into the shared course of a boss fight. Both hit routes end in Damaged, which
 * lowers HP, updates the bar, triggers the one-time transformation and finally calls Die.
 * Subclasses hook in through the virtual calls made along the way, and isTransform and isAlive
 * keep the two turning points from repeating.
 */
#include "shooter/actors/BossController.h"

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace game {

void BossController::OnCreate() { instance = *this; }

void BossController::NewSetup(int32_t) {}
void BossController::SetStage(float) {}
void BossController::HitEffect(float) {}

void BossController::MoveToPos(platform::Vec3 position) {
  if (auto* a = agent.get()) {
    a->SetDestination(position);
    a->Resume();
  }
}

void BossController::BeingHit(Bullet_Self& bullet) { Damaged(bullet.GetDamage()); }

void BossController::BeingHit(float amount) {
  RedFlash();
  Damaged(amount);
}

void BossController::Damaged(float damage) {
  HP -= damage;
  HitEffect(damage);
  // The ratio stays unclamped; the bar's fill shows what it can.
  if (isShowTopHP)
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->SetBossHp(HP / MaxHP);
  // With MaxHP 100 and transHp 0.5, the hit that brings HP to 50 transforms. A hit from 60 to
  // below 0 runs both this and Die, in that order.
  if (HP <= MaxHP * transHp && !isTransform) {
    isTransform = true;
    Transformation();
  }
  if (HP <= 0 && isAlive) Die();
}

void BossController::Die() {
  // The subclass cleans up while isAlive is still true.
  DieSub();
  isAlive = false;
  // A boss death counts toward a started stage run through its scenario
  // frame, as the other actors' deaths do; outside a run it changes nothing.
  if (StageDramaScript::GetInstance().get())
    StageDramaScript::ReportActor(UserKey::StageProgressType::Boss, 1);
  else if (auto* run = FPSGameCanter::GetInstance().get())
    run->ReportActorProgress(UserKey::StageProgressType::Boss, 1);
}

void BossController::Setup() { isAlive = true; }

void BossController::Setup(int32_t id) {
  isAlive = true;
  NewSetup(id);
}

// Sets both values, so the boss starts full and the transformation threshold moves with the new
// maximum.
void BossController::SetHP(float value) { MaxHP = HP = value; }

int32_t BossController::NewCallId() {
  // One counter serves all bosses, so two of them never share an id from here.
  static int32_t next = 0x42530000;
  return ++next;
}

void BossController::SetRed(float f) {
  auto* r = rend.get();
  auto m = r ? r->material() : nullptr;
  // At f = 1 green and blue drop to 0.5; at 0 the colour is plain white.
  if (m) m->SetColor("_MainColor", platform::Color{1, 1 - f / 2, 1 - f / 2, 1});
}

void BossController::RedFlash() {
  // Further blasts during a flash neither restart nor stack it; one flash takes 0.08 s, up and
  // back.
  if (isRedding) return;
  isRedding = true;
  platform::Ref<BossController> self(*this);
  platform::Tweens::Value(0.0f, 1.0f, kFlashHalf, [self](float f) {
    if (auto* b = self.get()) b->SetRed(f);
  })
      .BindTo(*this)
      .OnComplete([self] {
        auto* b = self.get();
        if (!b) return;
        platform::Tweens::Value(1.0f, 0.0f, kFlashHalf, [self](float f) {
          if (auto* bb = self.get()) bb->SetRed(f);
        })
            .BindTo(*b)
            .OnComplete([self] {
              if (auto* bb = self.get()) bb->isRedding = false;
            });
      });
}

}  // namespace game
