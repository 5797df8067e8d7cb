#pragma once
// Button press feedback on an image's rectangle (UIClickEffectII takes a
// rectangle, UIClickEffectIII any transform); without an alternative target
// the own image's rectangle is scaled.
#include "fx/ButtonClickEffect.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/UiRect.h"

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
