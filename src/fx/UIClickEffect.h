#pragma once
// Button press feedback on an image's rectangle (UIClickEffectII takes a
// rectangle, UIClickEffectIII any transform); without an alternative target
// the own image's rectangle is scaled.
#include "fx/ButtonClickEffect.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace game {

class UIClickEffect : public ButtonClickEffect {
 public:
  platform::Ref<platform::Image> alternativeTarget;

 protected:
  platform::Transform* AlternativeTransform() const override {
    return alternativeTarget ? &alternativeTarget->transform() : nullptr;
  }
};

}  // namespace game
