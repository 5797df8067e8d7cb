/*
 * Runs a boss whose attack cycle is a chain of delayed calls, not a per-frame update. StartAI
 * calls NextAttack, which picks the attack for currentPos; the attack books a jump, and the jump's
 * landing calls NextAttack again. Each link looks the boss up afresh and the chain ends once
 * isAlive is false. Projectiles are kept in bulletList from creation until they leave play, so
 * Stop can end those still flying.
 */
#include "shooter/actors/BossHighwayController.h"

#include <algorithm>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/anim/AnimationController.h"
#include "platform/base/Bounds.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/RandomExplodeScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/PlayerController.h"

namespace game {

namespace {

using platform::Ease;
using platform::Vec3;

constexpr float kMissileSpeed = 6, kMissileLife = 12;
constexpr float kBulletSpeed = 50, kBulletLife = 3;
constexpr float kDamage = 8;

// Aims 1 unit above the player's position, read at the moment of the shot. With no player the
// target is the point 0, 1, 0.
Vec3 PlayerTarget() {
  PlayerController* p = PlayerController::GetInstance().get();
  return (p ? p->transform().position() : Vec3{}) + Vec3{0, 1, 0};
}

}  // namespace

platform::AnimationController* BossHighwayController::Anim() {
  // Looked up among the children on first use and then kept; while none is found, each call
  // searches again.
  if (!animator.get()) animator = object().GetInChildren<platform::AnimationController>(true);
  return animator.get();
}

void BossHighwayController::OnCreate() {
  BossController::OnCreate();
  // Every projectile that leaves play, however it ends, leaves the list.
  BossBullet::onLeave.Subscribe(*this, [this](BossBullet& b) { RemoveBullet(b); });
}

void BossHighwayController::StartAI() {
  // Must come before NextAttack, which does nothing for a boss that is not alive.
  isAlive = true;
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(kBossNameText));
  if (!HitCollider.empty() && HitCollider[0]) HitCollider[0]->object().SetActive(true);
  isStarted = true;
  // A fresh boss has currentPos 0, so it opens with the bullet burst, whose first shot comes 3 s
  // later.
  NextAttack();
}

// Only returns the animation to idle after a shot; the attacks themselves run on delayed calls.
void BossHighwayController::OnUpdate() {
  platform::AnimationController* a = Anim();
  if (!a) return;
  const auto info = a->GetCurrentAnimatorStateInfo(0);
  if (info.IsName("shooting") && info.normalizedTime > 0.9f) a->Play("idle", 0, 0.0f);
}

// The attacks are what book the next jump, so a position outside 0 to 3 would start no attack and
// the cycle would end there.
void BossHighwayController::NextAttack() {
  if (!isAlive) return;
  if (currentPos == 0) BulletBurst();
  else if (currentPos >= 1 && currentPos <= 3) MissileRain();
}

void BossHighwayController::JumpLater(float seconds) {
  const platform::Ref<BossHighwayController> self(*this);
  platform::Tweens::DelayedCall(seconds, [self] {
    BossHighwayController* b = self.get();
    // Life is checked when the delay ends, since the boss may have died while waiting. The draw
    // does not exclude the current position, so it may hop on the spot and repeat its attack.
    if (b && b->isAlive) b->JumpTo(platform::Random::IntRange(0, kJumps));
  }).BindTo(*this);
}

void BossHighwayController::MissileRain() {
  const platform::BoxCollider* area = MissileArea.get();
  // Without an area the box has no size and sits at the boss, so all five missiles start from
  // there.
  const platform::Bounds box = area ? area->bounds() : platform::Bounds(transform().position(), {});
  const Vec3 lo = box.min(), hi = box.max();
  for (int i = 0; i < 5; ++i) {
    const float x = platform::Random::FloatRange(lo.x, hi.x);
    const float y = platform::Random::FloatRange(lo.y, hi.y);
    const float z = platform::Random::FloatRange(lo.z, hi.z);
    Shot(true, {x, y, z});
  }
  // The missiles all leave in this same frame, so the boss then waits 5 s before it hops.
  JumpLater(5);
}

void BossHighwayController::BulletBurst() {
  const platform::Ref<BossHighwayController> self(*this);
  for (int i = 0; i < 10; ++i) {
    // Shots leave 0.3 s apart: the first at 3.0 s, the tenth at 3.0 + 9 × 0.3 = 5.7 s. The jump
    // booked below at 8 s thus comes 2.3 s after the last one.
    platform::Tweens::DelayedCall(3.0f + 0.3f * static_cast<float>(i), [self] {
      BossHighwayController* b = self.get();
      if (!b || !b->isAlive) return;
      // The muzzle is read when each bullet leaves, so it follows the boss; with no muzzle set,
      // the boss's own position serves.
      const Vec3 muzzle = !b->ShootPos.empty() && b->ShootPos[0] ? b->ShootPos[0]->transform().position()
                                                                 : b->transform().position();
      b->Shot(false, muzzle);
    }).BindTo(*this);
  }
  JumpLater(8);
}

void BossHighwayController::Shot(bool missile, Vec3 from) {
  if (shoot_CD > 0) return;
  shoot_CD = 0;
  if (auto* a = Anim()) a->Play("shooting", 0, 0.0f);
  SoundHandler::Play("GunFire_0");
  // May be null, either for want of a template or because the copy carries no BossBullet; then
  // there is nothing to aim.
  BossBullet* b = MakeProjectile();
  if (!b) return;
  if (missile)
    b->Setup_Target(from, PlayerTarget(), kMissileSpeed, kMissileLife, kDamage, BossBulletType::Missile);
  else
    b->Setup_Target(from, PlayerTarget(), kBulletSpeed, kBulletLife, kDamage, BossBulletType::Bullet);
}

BossBullet* BossHighwayController::MakeProjectile() {
  platform::SceneObject* tpl = Missile_prefab.get();
  if (!tpl) {
    platform::Log::Error("BossHighwayController: no projectile template; the shot is not fired");
    return nullptr;
  }
  platform::SceneObject& copy = platform::Clone(*tpl, &transform());
  // The copy hangs under the boss, so its offset and scale are reset to plain values; Shot then
  // gives it its real starting point.
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalScale({1, 1, 1});
  BossBullet* b = copy.Get<BossBullet>();
  // Listed before it is switched on, so a projectile is already tracked when it becomes active.
  if (b) bulletList.emplace_back(*b);
  copy.SetActive(true);
  return b;
}

void BossHighwayController::JumpTo(int32_t n) {
  // Set at take-off, not on landing, so the NextAttack at the end of the jump picks the attack of
  // the new position.
  currentPos = n;
  isSpecialAction = true;
  // The callbacks hold a reference and look the boss up again each time, because it may be gone
  // before a tween ends.
  const platform::Ref<BossHighwayController> self(*this);
  if (platform::SceneObject* m = Model.get()) {
    platform::Transform& mt = m->transform();
    // Up for 0.6 s and down for 0.6 s makes 1.2 s, the same as the turn and the move along the
    // road, so all three end together. Changing one of these times means changing the others.
    platform::Tweens::MoveLocalY(mt, 5, 0.6f).SetEase(Ease::OutCubic).BindTo(*this).OnComplete([self] {
      BossHighwayController* b = self.get();
      if (!b || !b->Model.get()) return;
      platform::Tweens::MoveLocalY(b->Model->transform(), 0, 0.6f)
          .SetEase(Ease::InCubic)
          .BindTo(*b)
          .OnComplete([self] {
            BossHighwayController* c = self.get();
            if (!c) return;
            c->isSpecialAction = false;
            c->NextAttack();
          });
    });
    // One turn about its own left axis while it flies.
    platform::Tweens::RotateAround(mt, {-1, 0, 0}, -359.9f, 1.2f).SetEase(Ease::Linear).BindTo(*this).OnComplete([self] {
      BossHighwayController* b = self.get();
      PlayerController* p = PlayerController::GetInstance().get();
      // Turns the body to the player once the spin is over, using the position the player has by
      // then.
      if (b && p && b->TheBoss.get()) b->TheBoss->transform().LookAt(p->transform().position());
    });
  } else {
    // A template without its model still keeps the attack cycle's pace.
    platform::Log::Error("BossHighwayController: no model to jump with; it lands after the jump's time");
    // Takes the same 1.2 s as the tweened jump and does the same two things on landing.
    platform::Tweens::DelayedCall(1.2f, [self] {
      if (BossHighwayController* b = self.get()) {
        b->isSpecialAction = false;
        b->NextAttack();
      }
    }).BindTo(*this);
  }
  // With no position stored for n the body stays where it is, yet the hop still plays and the
  // attack for n follows.
  if (platform::SceneObject* body = TheBoss.get())
    if (n >= 0 && n < static_cast<int32_t>(JumpPos.size()) && JumpPos[static_cast<size_t>(n)])
      platform::Tweens::Move(body->transform(), JumpPos[static_cast<size_t>(n)]->transform().position(), 1.2f)
          .SetEase(Ease::InCubic)
          .BindTo(*this);
}

void BossHighwayController::DieSub() {
  if (auto* a = Anim()) a->Play("Die");
  for (auto& ref : randomExplode)
    if (RandomExplodeScript* r = ref.get()) r->Play();
  Stop();
  // Delayed shots and jumps check this flag and drop out. A hop already under way still lands, but
  // its NextAttack then does nothing.
  isAlive = false;
}

void BossHighwayController::Stop() {
  // A copy is walked because each Die makes RemoveBullet erase from bulletList, which would break
  // a loop over the list itself.
  const std::vector<platform::Ref<BossBullet>> flying = bulletList;
  for (const auto& ref : flying)
    if (BossBullet* b = ref.get()) b->Die();
  // Each ended projectile has left the list; whatever is left is gone.
  bulletList.clear();
}

// Compares by address, so a projectile that is not in this list changes nothing; references whose
// projectile is already gone are dropped in the same pass.
void BossHighwayController::RemoveBullet(BossBullet& bullet) {
  std::erase_if(bulletList, [&bullet](const platform::Ref<BossBullet>& r) { return !r.get() || r.get() == &bullet; });
}

}  // namespace game
