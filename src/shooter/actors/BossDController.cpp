/*
 * Runs a boss that fights as a tank and then as a robot, each alternating between walking and
 * shooting. motionStage tells the form (0 tank, 1 robot), AICon the current activity and
 * transStage the progress of the change between forms. Walking ends in OnUpdate, which starts a
 * repeating Shooting call; after enough volleys Shooting stops itself and leaves nextAction for
 * OnUpdate to run once the clip is over. Transformation interrupts the tank's cycle, and ReOpen
 * starts the robot's.
 */
#include "shooter/actors/BossDController.h"

#include <cmath>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/PlayerController.h"

namespace game {

using platform::Vec3;

Vec3 BossDController::PlayerPos() {
  auto* p = PlayerController::GetInstance().get();
  // Without a player the origin serves as the target.
  return p ? p->transform().position() : Vec3{};
}

void BossDController::SetStage(float stage) {
  // Stage 12 gives 12 / 5, cut to level 2, and so 1400 + 1400 = 2800 hit points.
  bossLv = static_cast<int32_t>(stage / 5);
  SetHP(1400.0f + 700.0f * static_cast<float>(bossLv));
}

void BossDController::Relay(size_t i, bool on) {
  if (i < HitCollider.size())
    if (auto* r = HitCollider[i].get()) r->object().SetActive(on);
}

void BossDController::StartAI() {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(kNameText));
  AICon = AIStatue::Moving;
  Relay(0, true);
  Relay(1, false);
  moveToNext();
  // -1 matches neither form, so the first update skips the movement checks and then sets the tank
  // stage at its end.
  motionStage = -1;
  isStarted = true;
}

void BossDController::moveToNext() {
  const Vec3 v = platform::Random::OnUnitSphere() * 10.0f;
  if (auto* an = animator.get()) {
    if (motionStage == 1)
      an->Play("walk_2", 0, 0);
    else if (motionStage == 0)
      an->Play("walk", 0, 0);
  }
  // The vertical part is folded into the horizontal ones, each half of it
  // with its own coordinate's sign (minus at 0 or below).
  const float half = std::fabs(v.y) * 0.5f;
  // For v = (6, 8, 0) half is 4 and the offset becomes (10, 0, -4), since a z of 0 takes the minus
  // sign.
  const Vec3 offset{v.x + (v.x > 0 ? half : -half), 0, v.z + (v.z > 0 ? half : -half)};
  MoveToPos(PlayerPos() + offset);
  const float period = motionStage == 0 ? 1.0f : 0.5f;
  // The repeating call first sounds after one period, so the first sound is played directly.
  LoopTankSound();
  ScheduleRepeating(kSoundCall, period, period, [this] { LoopTankSound(); });
}

void BossDController::LoopTankSound() { SoundHandler::Play(motionStage == 0 ? "CarIng" : "Equip"); }

void BossDController::StartShooting() {
  // The movement sound would otherwise go on through the shooting.
  Unschedule(kSoundCall);
  AICon = AIStatue::Shooting;
  ScheduleRepeating(kShootCall, kShootPeriod, kShootPeriod, [this] { Shooting(); });
}

void BossDController::OnUpdate() {
  if (!isStarted) return;
  auto* a = agent.get();
  // A dead boss neither moves, attacks nor comes out of a transformation.
  if (isAlive) {
    if (motionStage == 1) {
      if (a) a->SetSpeed(kRobotSpeed);
      if (AICon == AIStatue::Moving) {
        // The robot walks for a set time, whereas the tank walks until it arrives.
        timerCounter -= platform::Time::delta;
        if (timerCounter <= 0) {
          if (a) a->Stop();
          StartShooting();
        }
      }
    } else if (motionStage == 0) {
      // Without an agent the tank counts as arrived and shoots from where it stands.
      if (AICon == AIStatue::Moving && (!a || a->remainingDistance() <= kArrive)) StartShooting();
    }
  }
  auto* an = animator.get();
  const float t = an ? an->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
  // Each update past kStepDone advances one step; no new clip is started here until step 9.
  if (transStage >= 1 && transStage <= 8) {
    if (t > kStepDone) ++transStage;
  } else if (transStage == 9) {
    if (t > kStepDone) {
      if (an) an->Play("transformer", 0, 0);
      transStage = 10;
    }
  } else if (transStage == 10) {
    if (t > kStepDone) {
      // A boss killed during the change still finishes the steps but is not set walking again.
      if (isAlive) {
        ReOpen();
        Relay(1, true);
      }
      transStage = kTransDone;
    }
  }
  // The last volley's clip has to play out before the boss moves on.
  if (isAlive && AICon == AIStatue::Shooting && t > kStepDone && nextAction) {
    auto act = std::move(nextAction);
    // Cleared before the call, so the step runs once and could itself queue another.
    nextAction = nullptr;
    act();
  }
  if (motionStage == -1) motionStage = 0;
}

void BossDController::Shot(size_t muzzle, Vec3 target, float speed, float damage, float scale) {
  auto* factory = Bullet_Manager::GetInstance().get();
  // A missing muzzle falls back to the boss's own position, while a missing factory means no shot.
  auto* from = muzzle < ShootPos.size() ? ShootPos[muzzle].get() : nullptr;
  if (!factory) return;
  Bullet_Self& b = factory->MakeEnemyBullet();
  b.Setup_Target(from ? from->transform().position() : transform().position(), target, speed, 3, damage,
                 BulletType::Normal);
  b.SetEnemy();
  if (scale > 0) b.SetScale(scale);
}

void BossDController::HeavyShot(size_t muzzle, float damage) {
  SoundHandler::Play("GunFire_2");
  // The player's position is read when the delayed shot fires, not when it was planned.
  Shot(muzzle, PlayerPos(), 120, damage, 3);
}

void BossDController::Shooting() {
  const Vec3 at = PlayerPos();
  {
    Vec3 level = at;
    // Looking at the boss's own height turns it without tilting; at zero distance there is no
    // direction to face.
    level.y = transform().position().y;
    if (Vec3::Distance(level, transform().position()) > 0) transform().LookAt(level);
  }
  auto* an = animator.get();
  if (motionStage == 1) {
    // The draw matters on the first volley of a cycle: three chances in five start the scatter,
    // and a nonzero count then keeps to it for five volleys. Otherwise one pair of heavy shots
    // takes the whole cycle.
    if (shootCount != 0 || platform::Random::IntRange(0, 5) < 3) {
      if (an) an->Play("shooting_2", 0, 0);
      SoundHandler::Play("GunFire_0");
      // At level 2 each of the 24 scattered bullets carries 4 damage, against 18 for a heavy shot.
      const float damage = static_cast<float>(bossLv) + 2;
      auto spread = [](float r) {
        return Vec3{platform::Random::FloatRange(-r, r), platform::Random::FloatRange(-r, r),
                    platform::Random::FloatRange(-r, r)};
      };
      for (int i = 0; i < 12; ++i) Shot(0, at + spread(2), 50, damage, 0);
      for (int i = 0; i < 12; ++i) Shot(1, at + spread(4), 50, damage, 0);
      ++shootCount;
    } else {
      const float h = static_cast<float>(bossLv) * 4 + 10;
      // Setting the full count makes the check below end the cycle right after this one volley.
      shootCount = 5;
      if (an) an->Play("shooting_3", 0, 0);
      platform::Ref<BossDController> self(*this);
      const float delays[2] = {0.6666667f, 2.0f};
      for (size_t k = 0; k < 2; ++k) {
        const int32_t id = NewCallId();
        platform::Tweens::DelayedCall(delays[k], [self, k, h] {
          if (auto* b = self.get()) b->HeavyShot(k, h);
        })
            .SetId(id)
            .BindTo(*this);
        // Kept so that DieSub can cancel heavy shots that have not fired yet.
        LT_ID.push_back(id);
      }
    }
    if (shootCount >= 5) {
      shootCount = 0;
      // Stops further volleys at once, while the walk waits in nextAction for the clip to end.
      Unschedule(kShootCall);
      timerCounter = kRobotWalk;
      nextAction = [this] {
        if (auto* a = agent.get()) a->Resume();
        moveToNext();
        AICon = AIStatue::Moving;
      };
    }
  } else if (motionStage == 0) {
    if (an) an->Play("shooting", 0, 0);
    SoundHandler::Play("GunFire_0");
    const float damage = static_cast<float>(bossLv) * 2 + 3;
    Shot(0, at, 50, damage, 0);
    Shot(1, at, 50, damage, 0);
    // The tank fires five volleys of two bullets; at level 2 each bullet carries 7 damage.
    if (++shootCount == 5) {
      shootCount = 0;
      Unschedule(kShootCall);
      nextAction = [this] {
        moveToNext();
        AICon = AIStatue::Moving;
      };
    }
  }
}

void BossDController::Transformation() {
  SoundHandler::Play("BossChangeToSecondStage");
  transStage = 1;
  if (auto* a = agent.get()) a->Stop();
  Unschedule(kSoundCall);
  // Neither the walking nor the shooting checks in OnUpdate match this state, so the boss stays
  // idle until ReOpen.
  AICon = AIStatue::Transforming;
  Unschedule(kShootCall);
  // The tank's cycle is over: its pending step must not run in the robot's.
  nextAction = nullptr;
  if (auto* an = animator.get()) an->Play("transformer_shake", 0, 0);
  // Relay 1 has been off since StartAI, so both stay off until the change is complete.
  Relay(0, false);
}

void BossDController::ReOpen() {
  transStage = kTransDone;
  if (auto* a = agent.get()) a->Resume();
  // Must precede moveToNext, which chooses the walking clip and the sound period by form.
  motionStage = 1;
  moveToNext();
  AICon = AIStatue::Moving;
}

void BossDController::DieSub() {
  // Heavy shots run on tweens, which Unschedule is not used for, so they are killed by id.
  for (int32_t id : LT_ID) platform::Tweens::Kill(id);
  LT_ID.clear();
  Unschedule(kShootCall);
  AICon = AIStatue::Dead;
  if (auto* a = agent.get()) a->Stop();
  Unschedule(kSoundCall);
  if (auto* an = animator.get()) an->Play("dead", 0, 0);
  Relay(0, false);
  Relay(1, false);
}

void BossDController::Stop() {
  // OnUpdate returns early from here on, which also holds any transformation step until StartAI
  // runs again.
  isStarted = false;
  Unschedule(kShootCall);
  if (auto* a = agent.get()) a->Stop();
  Unschedule(kSoundCall);
}

}  // namespace game
