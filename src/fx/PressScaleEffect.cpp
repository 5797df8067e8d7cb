/*
 * Records the factor even when there is no target to scale.
 */
#include "fx/PressScaleEffect.h"

#include <algorithm>

namespace game {

void PressScaleEffect::SetFactor(float s) {
  scale = s;
  if (platform::Transform* t = rt.get()) t->SetLocalScale({s * DefaultScale, s * DefaultScaleY, s * DefaultScale});
}

void PressScaleEffect::OnUpdate() {
  // From 1.2 six steps reach 1.02; the seventh would give 0.99 and is held at 1.
  if (scale > 1.0f) SetFactor(std::max(scale - kEaseStep, 1.0f));
}

}  // namespace game
