/*
 * Turns a particle burst into coins and looks up stage reward rows. Spill plays the burst at once
 * and, after the delay, asks CoinCenter for a coin for each particle still alive.
 */
#include "shooter/actors/CoinBurst.h"

#include "platform/base/Log.h"
#include "platform/core/Ref.h"
#include "rules/RulesNotices.h"
#include "tables/shooter/VelkDatabase.h"
#include "platform/tweens/Tweens.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/TheCoinScript.h"

namespace game {

void CoinBurst::Spill(platform::Component& owner, platform::ParticleEmitter& part, int32_t minCount, int32_t maxCount,
                      float value, bool flyToPlayer) {
  // Replaces the emitter's own bursts, so repeated calls do not add up.
  part.bursts.clear();
  part.bursts.push_back({.time = 0, .minCount = minCount, .maxCount = maxCount, .cycles = 1});
  part.Play();
  // The emitter may vanish during the delay, so the callback holds a handle and tests it.
  platform::Ref<platform::ParticleEmitter> ps(part);
  platform::Tweens::DelayedCall(kDelay, [ps, value, flyToPlayer] {
    auto* p = ps.get();
    auto* center = CoinCenter::GetInstance().get();
    if (!p || !center) return;
    for (const platform::Particle& particle : p->GetParticles()) {
      TheCoinScript* coin = center->MakeACoin();
      // When no coin can be had, the remaining particles are left without one.
      if (!coin) return;
      coin->object().SetActive(true);
      coin->Setup(value, flyToPlayer);
      coin->transform().SetPosition(particle.position);
    }
  }).BindTo(owner);
}

const StageReward& CoinBurst::RewardRow(int32_t key) {
  auto& rows = VelkDatabase::StageRewardInformationMap;
  // A key whose row is null counts as missing.
  if (auto it = rows.find(key); it != rows.end() && it->second) return *it->second;
  platform::Log::Errorf("No stage reward row {} for stage {}; row 1 is used", key, StageProgress::scenarioStage);
  return *VelkDatabase::GetStageReward(1);
}

}  // namespace game
