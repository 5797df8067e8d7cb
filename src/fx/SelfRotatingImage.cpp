/*
 * Restart returns to the starting angle after each turn, a jump of only 0.1 degree from a full
 * circle.
 */
#include "fx/SelfRotatingImage.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfRotatingImage::OnStart() {
  loop_.Keep(Tweens::RotateAround(transform(), {0, 0, 1}, 359.9f, interval)
      .SetDelay(delayTime)
      .SetLoops(Tween::kEndless, LoopType::Restart));
}

}  // namespace game
