/*
 * Drives a boss through two states, walking and shooting, with one gated update. MoveStep switches
 * to Shooting once the player is in range, and AttackStep switches back when a volley's animation
 * ends with the player out of range. The volley and special action come from the derived class,
 * which builds them from BeginShot, Shoot and Summon. Two cooldowns run beside the states, so both
 * keep counting while the boss walks.
 */
#include "shooter/actors/BossFrameController.h"

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace game {

using platform::Vec3;

void BossFrameController::OnCreate() {
  BossController::OnCreate();
  isStarted = false;
  // The boss turns itself to the player; the agent only walks it.
  if (auto* a = agent.get()) a->SetUpdateRotation(false);
}

// Gives the origin when there is no player, so a caller that must tell the two apart asks
// HasPlayer first, as OnUpdate does.
Vec3 BossFrameController::PlayerPos() {
  auto* p = PlayerController::GetInstance().get();
  return p ? p->transform().position() : Vec3{};
}

bool BossFrameController::HasPlayer() { return PlayerController::GetInstance().get() != nullptr; }

bool BossFrameController::PlayerInRange() const {
  // Height counts too, and the limit is inclusive: with a range of 10, a player 8 across and 6 up
  // is exactly 10 away and in range.
  return Vec3::Distance(transform().position(), PlayerPos()) <= AttackRange;
}

void BossFrameController::StartAI() {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(NameText()));
  AICon = AIStatue::Moving;
  if (!HitCollider.empty())
    if (auto* h = HitCollider[0].get()) h->object().SetActive(true);
  // The derived class's hook runs before isStarted is set, so its values are in place for the
  // first update.
  OnStartAI();
  isStarted = true;
}

void BossFrameController::OnUpdate() {
  // While isSpecialAction is set, everything below waits, including both cooldowns, so they resume
  // where they stood.
  if (!isStarted || isSpecialAction || !isAlive || !HasPlayer()) return;
  const float dt = platform::Time::delta;
  FacePlayer();
  shoot_CD -= dt;
  if (AICon == AIStatue::Shooting)
    AttackStep();
  else if (AICon == AIStatue::Moving)
    MoveStep();
  action_CD -= dt;
  if (action_CD <= 0) {
    SpecialAction();
    // Set after the call, so a value that SpecialAction gives action_CD itself is overwritten.
    action_CD = Action_CD_Max;
  }
}

void BossFrameController::FacePlayer() {
  // Level with the boss, so a player on a rise does not tip it over.
  Vec3 p = PlayerPos();
  p.y = transform().position().y;
  // At zero distance there is no direction to look in, so the boss keeps its facing.
  if (Vec3::Distance(p, transform().position()) > 0) transform().LookAt(p);
}

void BossFrameController::MoveStep() {
  if (PlayerInRange()) {
    // The first volley can come on the next frame at the earliest, and does so if shoot_CD ran out
    // during the walk.
    AICon = AIStatue::Shooting;
    return;
  }
  auto* a = agent.get();
  // Without retargeting, the boss walks to where the player stood when the walk began and picks a
  // new point only within 1 unit of that goal.
  if (RetargetEveryFrame() || !a || a->remainingDistance() <= kArrive) WalkTo(PlayerPos());
}

void BossFrameController::WalkTo(Vec3 point) {
  if (auto* an = animator.get()) an->Play("walk");
  if (auto* a = agent.get()) {
    // Lifts the stop that BeginShot puts on the agent for each volley.
    a->Resume();
    a->SetDestination(point);
  }
}

// Range is checked only when a volley's animation ends. A boss that is strafing stays in Shooting,
// so its next volley fires even if the player has left range meanwhile.
void BossFrameController::AttackStep() {
  if (shoot_CD <= 0) Volley();
  if (!isAlive || !MayLeaveVolley()) return;
  auto* an = animator.get();
  if (!an) return;
  const auto info = an->GetCurrentAnimatorStateInfo(0);
  if (info.IsName("shooting") && info.normalizedTime > 0.9f) {
    // Leaving "shooting" makes the test above fail until the next volley, so a strafe point is
    // chosen once per volley and not every frame.
    an->Play("walk", 0, 0);
    if (PlayerInRange())
      Strafe();
    else
      AICon = AIStatue::Moving;
  }
}

void BossFrameController::Strafe() {
  auto* a = agent.get();
  if (!a) return;
  a->Resume();
  // The sphere's x and y become ground x and z. With a range of 10 the goal lies at most 9 units
  // from the player, so the boss ends up within range if the player stays put.
  const Vec3 u = platform::Random::InsideUnitSphere() * (AttackRange * kStrafeShare);
  a->SetDestination(PlayerPos() + Vec3{u.x, 0, u.y});
}

void BossFrameController::BeginShot() {
  if (auto* a = agent.get()) a->Stop();
  if (auto* an = animator.get()) an->Play("shooting", 0, 0);
  SoundHandler::Play("GunFire_0");
}

// Returns null when there is no bullet factory, so callers must check before adding effects to the
// bullet.
Bullet_Self* BossFrameController::Shoot(size_t muzzle, Vec3 target, float speed, float life, float damage,
                                        float scale) {
  auto* factory = Bullet_Manager::GetInstance().get();
  auto* from = muzzle < ShootPos.size() ? ShootPos[muzzle].get() : nullptr;
  if (!factory) return nullptr;
  Bullet_Self& b = factory->MakeEnemyBullet();
  b.Setup_Target(from ? from->transform().position() : transform().position(), target, speed, life, damage,
                 BulletType::Normal);
  b.SetEnemy();
  if (scale > 0) b.SetScale(scale);
  return &b;
}

void BossFrameController::Summon(std::vector<platform::Ref<NPCScript>>& into) {
  auto* center = EnemyCenter::GetInstance().get();
  auto* drama = StageDramaScript::GetInstance().get();
  auto* paper = drama ? drama->OrderPaper.get() : nullptr;
  auto* player = PlayerController::GetInstance().get();
  // Without the centre or its soldier template nothing is summoned and the list stays as it was.
  if (!center || !center->EnemyChar_NPC.get()) return;
  for (int i = 0; i < 5; ++i) {
    NPCScript* n = center->GetNPC(center->CreateNPC());
    n->Setup_Enemy();
    n->SetStatus(15, 2, 5, 3, 0);
    if (paper && player) {
      // Each soldier gets its own copy of the order card, so the shared template keeps its state.
      // With no player or card, soldiers still appear, but without an order.
      NPCorder* card = platform::Clone(paper->object()).Get<NPCorder>();
      card->Chasing(player->object());
      n->RunOrder(*card);
    }
    into.emplace_back(n);
    Vec3 at = transform().position() + platform::Random::InsideUnitSphere() * 20.0f;
    // The random point is flattened to height 0, whatever the boss's own height.
    at.y = 0;
    n->transform().SetPosition(at);
    // The agent is moved together with the transform, so both agree on the position before the
    // soldier starts.
    if (auto* a = n->agent.get()) a->Warp(at);
    n->StartGame();
  }
}

void BossFrameController::Stop() {
  isStarted = false;
  if (auto* a = agent.get()) a->Stop();
}

void BossFrameController::DieSub() {
  // Cancels the delayed calls listed here, so none of them fires after death.
  for (int32_t id : LT_ID) platform::Tweens::Kill(id);
  LT_ID.clear();
  // Dead matches neither state in OnUpdate, so the boss no longer walks or attacks.
  AICon = AIStatue::Dead;
  if (auto* a = agent.get()) a->Stop();
  if (auto* an = animator.get()) an->Play("dead", 0, 0);
  if (HitBoxOffAtDeath() && !HitCollider.empty())
    if (auto* h = HitCollider[0].get()) h->object().SetActive(false);
}

}  // namespace game
