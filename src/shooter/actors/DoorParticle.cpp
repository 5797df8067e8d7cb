/*
 * Recolours the ring through its emitter's start colour, taking the alpha from the upper bound of
 * the old range.
 */
#include "shooter/actors/DoorParticle.h"

namespace game {

void DoorParticle::ChangeColor(platform::Color color) {
  platform::ParticleEmitter* ring = ring1.get();
  if (!ring) return;
  float alpha = ring->startColor.max.a;
  ring->startColor = platform::MinMaxColor(platform::Color{color.r, color.g, color.b, alpha});
}

}  // namespace game
