/*
 * Takes the local position at start as one end of the path and keeps z. From (10, 5) with max_X =
 * 3, the other end is (13, 5).
 */
#include "fx/SelfREpeatMoveUI_3D.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfREpeatMoveUI_3D::OnStart() {
  platform::Vec3 p = transform().localPosition();
  loop_.Keep(Tweens::MoveLocal(transform(), {p.x + max_X, p.y + max_Y, p.z}, interval)
      .SetDelay(delayTime)
      .SetLoops(Tween::kEndless, LoopType::PingPong));
}

}  // namespace game
