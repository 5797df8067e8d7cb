/*
 * Starts one endless ping-pong scale tween and hands it to loop_, through which showing and hiding
 * resume and hold it.
 */
#include "fx/SelfScalingImage.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfScalingImage::OnStart() {
  loop_.Keep(Tweens::Scale(transform(), scale, interval).SetLoops(Tween::kEndless, LoopType::PingPong));
}

}  // namespace game
