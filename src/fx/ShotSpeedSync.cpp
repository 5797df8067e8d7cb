/*
 * Once at start, raises a slower child emitter's start speed until it trails the parent's by no
 * more than offset.
 */
#include "fx/ShotSpeedSync.h"

#include "platform/core/SceneObject.h"

namespace game {

void ShotSpeedSync::OnStart() {
  platform::Transform* parent = transform().parent();
  auto* own = object().Get<platform::ParticleEmitter>();
  if (!parent || !own) return;
  parentParticle = parent->object().Get<platform::ParticleEmitter>();
  if (!parentParticle) return;
  const float a = parentParticle->startSpeed.constant();
  float b = own->startSpeed.constant();
  if (a < b) return;
  while (a - b - static_cast<float>(offset) > 0) b += 1.0f;
  // Parent 25.5, child 10 and offset 10 end at 16, a gap of 9.5.
  own->startSpeed = b;
}

}  // namespace game
