/*
 * UsingBody links the parts of this boss: a repeating call redraws it and shows the matching
 * model, and the special action picks its skill from it. Volleys are the same for all bodies.
 * Later shots are scheduled and check isAlive when they fire, so death silences those still
 * pending.
 */
#include "shooter/actors/BossCController.h"

#include <string>

#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/NPCScript.h"

namespace game {

void BossCController::OnStartAI() {
  ChangeBody();
  // Clears an earlier timer before a new one starts, so a repeated start does not rely on the old
  // one.
  Unschedule(kBodyCall);
  ScheduleRepeating(kBodyCall, kBodyPeriod, kBodyPeriod, [this] { ChangeBody(); });
}

void BossCController::ChangeBody() {
  if (!isAlive) return;
  // The draw may repeat the current body, so a change is not guaranteed.
  UsingBody = platform::Random::IntRange(0, 3);
  for (size_t i = 0; i < OldBoss.size(); ++i)
    if (auto* body = OldBoss[i].get()) body->object().SetActive(static_cast<int32_t>(i) == UsingBody);
}

void BossCController::Volley() {
  BeginShot();
  isBurstShooting = true;  // set as the other bosses do; nothing reads it here
  Shoot(0, PlayerPos(), 20, 6, 16, 4);
  // Calls on this component end with it, so a removed boss fires nothing.
  Schedule("SecondShot", 0.25f, [this] {
    // Aims again at this moment, so the second shot follows a player who moved.
    if (isAlive) Shoot(2, PlayerPos(), 50, 3, 8, 2);
  });
  shoot_CD = Shoot_CD_Max;
}

void BossCController::SkillShot(float scale, int32_t effect) {
  if (!isAlive) return;
  if (auto* an = animator.get()) an->Play("shooting", 0, 0);
  SoundHandler::Play("GunFire_0");
  if (Bullet_Self* b = Shoot(1, PlayerPos(), 50, 3, 1, scale); b && effect > 0) b->SetSpecialEffect(effect);
}

void BossCController::SpecialAction() {
  switch (UsingBody) {
    case 0:
      SkillShot(0, 0);
      // One shot now and eleven more from 0.05 to 0.55 s, each aimed when it fires.
      for (int i = 1; i < 12; ++i) Schedule("BodySkill" + std::to_string(i), 0.05f * i, [this] { SkillShot(0, 0); });
      break;
    case 1:
      Summon(soldier);
      break;
    case 2:
      // Effects on the player: none, jump, shake, push.
      SkillShot(2, 0);
      for (int i = 1; i < 4; ++i) Schedule("BodySkill" + std::to_string(i), 0.3f * i, [this, i] { SkillShot(2, i); });
      break;
    default:
      break;
  }
}

void BossCController::DieSub() {
  BossFrameController::DieSub();
  Unschedule(kBodyCall);
}

}  // namespace game
