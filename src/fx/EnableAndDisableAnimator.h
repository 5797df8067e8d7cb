#pragma once
// Plays an animation state each time its object is enabled.
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class EnableAndDisableAnimator : public platform::Component {
 public:
  std::string animationName;
  platform::Ref<platform::AnimationController> _animator;

  // Takes the own object's animator when none is set.
  void Init();
  void OnActivate() override;
  // Switches the animator off (a later enable still plays the state on it).
  void Disable();
};

}  // namespace game
