#include "fx/SelfScalingImage.h"

#include "platform/SceneObject.h"
#include "platform/Tweens.h"
#include "platform/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfScalingImage::OnStart() {
  Tweens::Scale(transform(), scale, interval).SetLoops(Tween::kEndless, LoopType::PingPong);
}

}  // namespace game
