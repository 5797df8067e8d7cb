#pragma once
// Keeps a child particle system's particles at least `offset` slower than
// its parent's, raising the child's start speed in whole steps of 1.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class ShotSpeedSync : public platform::Component {
 public:
  int32_t offset = 10;
  platform::Ref<platform::ParticleEmitter> parentParticle;
  void OnStart() override;
};

}  // namespace game
