#include "fx/SelfRotatingImage.h"

#include "platform/SceneObject.h"
#include "platform/Tweens.h"
#include "platform/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfRotatingImage::OnStart() {
  Tweens::RotateAround(transform(), {0, 0, 1}, 359.9f, interval)
      .SetDelay(delayTime)
      .SetLoops(Tween::kEndless, LoopType::Restart);
}

}  // namespace game
