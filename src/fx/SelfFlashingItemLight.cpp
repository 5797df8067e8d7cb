/*
 * Scales to 1.4 as a fixed end value, not a multiple of the starting scale; the kept handle lets
 * hiding pause it.
 */
#include "fx/SelfFlashingItemLight.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfFlashingItemLight::OnStart() {
  loop_.Keep(Tweens::Scale(transform(), 1.4f, 0.8f).SetLoops(Tween::kEndless, LoopType::PingPong));
}

}  // namespace game
