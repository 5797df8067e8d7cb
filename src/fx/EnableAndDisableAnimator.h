#pragma once
// Plays an animation state each time its object is enabled.
#include <string>

#include "platform/AnimationController.h"
#include "platform/Component.h"
#include "platform/Ref.h"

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
