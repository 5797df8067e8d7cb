#pragma once
// The press feedback of UIClickEffect on any chosen transform.
#include "fx/ButtonClickEffect.h"

namespace game {

class UIClickEffectIII : public ButtonClickEffect {
 public:
  platform::Ref<platform::Transform> alternativeTarget;

 protected:
  platform::Transform* AlternativeTransform() const override { return alternativeTarget.get(); }
};

}  // namespace game
