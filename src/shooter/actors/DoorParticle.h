#pragma once
// The coloured ring on the ground of a door spot.
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class DoorParticle : public platform::Component {
 public:
  platform::Ref<platform::ParticleEmitter> ring1;

  // The ring takes the colour's red, green and blue and keeps its own alpha.
  void ChangeColor(platform::Color color);
};

}  // namespace game
