/*
 * Settles the listed bullets against the run's enemy NPCs once a frame, then lets the surviving
 * enemies fire at the player, so a target felled this frame no longer shoots back. Life left and
 * shot timers are kept by NPC index and gain an entry on first use. Both depend on the stage for
 * whether the fight is on and for the targets' life and damage.
 */
#include "shooter/StandInTargetRange.h"

#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "profile/UserKey.h"
#include "shooter/StandInStage.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace content {

using platform::Vec3;

float StandInTargetRange::LifeOf(int32_t npc) const {
  auto it = life_.find(npc);
  return it != life_.end() ? it->second : (stage ? stage->TargetLife() : 0.0f);
}

void StandInTargetRange::OnUpdate() {
  auto* run = game::FPSGameCanter::GetInstance().get();
  if (!run || !stage) return;
  // The maps go by index, so entries left from a finished stage would hand the next stage's
  // targets old wounds and half-run timers.
  if (!stage->running()) {
    life_.clear();
    shotTimer_.clear();
  }
  ResolveBullets();
  if (run->IsGameStarted() && stage->running()) ShootBack();
}

void StandInTargetRange::ResolveBullets() {
  auto* factory = game::Bullet_Manager::GetInstance().get();
  if (!factory) return;
  auto* run = game::FPSGameCanter::GetInstance().get();
  for (auto& ref : factory->BulletList) {
    game::Bullet_Self* b = ref.get();
    if (!b) continue;
    // Other bullets count as neither hit nor miss, yet they are still destroyed below.
    if (b->isPlayer && run->IsGameStarted() && stage->running()) {
      const Vec3 from = b->object().transform().position();
      const Vec3 dir = b->object().transform().forward();
      int32_t best = -1;
      float bestAlong = std::numeric_limits<float>::max();
      for (size_t i = 0; i < run->NPC.size(); ++i) {
        game::NPCScript* npc = run->NPC[i].get();
        if (!npc || !npc->isAlive || !npc->isEnemy) continue;
        const Vec3 centre = npc->object().transform().position() + Vec3{0, kBodyHeight, 0};
        // Distance along the flight line to the point nearest the body's centre. With the muzzle
        // at the origin, firing along z, a centre at (0.5, 0, 20) gives 20 along and 0.5 sideways,
        // a hit within 0.7; at x = 0.8 it would miss.
        const float along = Vec3::Dot(centre - from, dir);
        if (along <= 0 || along > kBulletReach || along >= bestAlong) continue;
        if ((centre - (from + dir * along)).magnitude() > kBodyRadius) continue;
        best = static_cast<int32_t>(i);
        bestAlong = along;
      }
      if (best >= 0) {
        ++hits_;
        // The first hit enters full life, later ones find what is left: at difficulty 1, 20 life
        // and 8 damage leave 12, 4, then -4, a kill.
        float& life = life_.try_emplace(best, stage->TargetLife()).first->second;
        life -= b->GetDamage();
        if (life <= 0) {
          game::NPCScript* npc = run->NPC[static_cast<size_t>(best)].get();
          npc->isAlive = false;
          npc->object().SetActive(false);
          run->ReportActorProgress(game::UserKey::StageProgressType::Enemy);
        }
      } else {
        ++misses_;
      }
    }
    // A bullet is resolved the frame it is fired; its tracer goes with it.
    if (auto* fake = b->fakeBullet.get()) platform::Destroy(fake->object());
    platform::Destroy(b->object());
  }
  factory->BulletList.clear();
  for (auto& f : factory->BulletList_Fake)
    if (auto* fake = f.get()) platform::Destroy(fake->object());
  factory->BulletList_Fake.clear();
}

void StandInTargetRange::ShootBack() {
  auto* run = game::FPSGameCanter::GetInstance().get();
  auto* player = game::PlayerController::GetInstance().get();
  if (!player || !player->IsAlive) return;
  const Vec3 at = player->object().transform().position();
  for (size_t i = 0; i < run->NPC.size() && run->IsGameStarted(); ++i) {
    game::NPCScript* npc = run->NPC[i].get();
    if (!npc || !npc->isAlive || !npc->isEnemy) continue;
    // Targets aim a while before their first shot, each a little later.
    float& timer = shotTimer_.try_emplace(static_cast<int32_t>(i), kShotEvery + 0.25f * static_cast<float>(i)).first->second;
    timer -= platform::Time::delta;
    if (timer > 0) continue;
    // Adding keeps the overshoot: a timer at -0.02 restarts at 1.48, so the pace holds at any
    // frame rate. Out of range the shot is skipped, not saved up.
    timer += kShotEvery;
    if ((npc->object().transform().position() - at).magnitude() <= kShotRange) player->FakeBulletPlayer(stage->TargetShotDamage());
    if (!player->IsAlive) return;
  }
}

}  // namespace content
