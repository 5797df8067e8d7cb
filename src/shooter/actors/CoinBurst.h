#pragma once
// The coin burst of a dying civilian: a particle burst whose live particles
// turn into coins 1.5 s later, where they lie.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class StageReward;

struct CoinBurst {
  static constexpr float kDelay = 1.5f;
  // One burst of minCount to maxCount particles at time 0; the coins come
  // from the particles alive when the delay ends. The call is bound to the
  // owner, so a destroyed owner drops nothing.
  static void Spill(platform::Component& owner, platform::ParticleEmitter& part, int32_t minCount, int32_t maxCount,
                    float value, bool flyToPlayer);
  // The reward row `key` of the running stage. A stage the game builds may
  // ask for a row the table lacks: then row 1, with one error naming the
  // stage and key.
  static const StageReward& RewardRow(int32_t key);
};

}  // namespace game
