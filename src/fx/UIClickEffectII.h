#pragma once
// The press feedback of UIClickEffect on a chosen rectangle.
#include "fx/ButtonClickEffect.h"
#include "platform/ui/UiRect.h"

namespace game {

class UIClickEffectII : public ButtonClickEffect {
 public:
  platform::Ref<platform::UiRect> alternativeTarget;

 protected:
  platform::Transform* AlternativeTransform() const override {
    return alternativeTarget ? &alternativeTarget->transform() : nullptr;
  }
};

}  // namespace game
