/*
 * Looks the animator up on first use and keeps it; without one, both operations do nothing.
 */
#include "fx/EnableAndDisableAnimator.h"

#include "platform/core/SceneObject.h"

namespace game {

void EnableAndDisableAnimator::Init() {
  if (!_animator) _animator = object().Get<platform::AnimationController>();
}

void EnableAndDisableAnimator::OnActivate() {
  Init();
  if (platform::AnimationController* a = _animator.get()) a->Play(animationName);
}

// Calls Init itself, so it also works before the first activation.
void EnableAndDisableAnimator::Disable() {
  Init();
  if (platform::AnimationController* a = _animator.get()) a->SetEnabled(false);
}

}  // namespace game
