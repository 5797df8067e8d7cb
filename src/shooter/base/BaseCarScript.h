#pragma once
// A car passing in front of the base: one of its bodies shown, its exhaust.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class BaseCarScript : public platform::Component {
 public:
  std::vector<platform::Ref<platform::SceneObject>> Car;
  platform::Ref<platform::ParticleEmitter> Smoke;
  int32_t shownBody = -1;

  void SetRandomCar();
  void PlaySmoke() {
    if (auto* s = Smoke.get()) s->Play();
  }
  // Mirrors the car for the other lane.
  void SetToLeft();
};

}  // namespace game
