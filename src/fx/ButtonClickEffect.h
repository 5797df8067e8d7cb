#pragma once
// Press feedback of a UI button: pointer down shrinks the target, pointer
// up restores it, a click pops it, and the pop eases back over 7 frames.
// The pointer events come through the object's event trigger (added when
// missing). With callByCode nothing is hooked.
#include "fx/PressScaleEffect.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace game {

class ButtonClickEffect : public PressScaleEffect {
 public:
  bool callByCode = false;
  platform::Ref<platform::Button> targetButton;

  void OnStart() override;
  // Only while the button is interactable.
  void SelectEffect() override;

 protected:
  // The alternative target's transform, if one is set.
  virtual platform::Transform* AlternativeTransform() const = 0;
};

}  // namespace game
