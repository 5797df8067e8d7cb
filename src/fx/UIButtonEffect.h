#pragma once
// Press feedback of the game's touch button: touch shrinks the target,
// release restores it and pops it at once. The target is the alternative
// object, else the alternative sprite renderer, else the own sprite
// renderer, else the own rectangle.
#include "fx/PressScaleEffect.h"
#include "fx/UIButtonII.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class UIButtonEffect : public PressScaleEffect {
 public:
  platform::Ref<platform::SpriteRenderer> alternativeTarget;
  platform::Ref<platform::SceneObject> alternativeObject;
  bool callByCode = false;
  platform::Ref<UIButtonII> targetButton;

  void OnStart() override;
};

}  // namespace game
