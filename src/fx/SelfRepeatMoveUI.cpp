/*
 * Both ends of the path are fixed at start: the anchored position then, and that position plus the
 * offsets. An object without a rectangle is left alone.
 */
#include "fx/SelfRepeatMoveUI.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfRepeatMoveUI::OnStart() {
  auto* rect = object().Get<platform::UiRect>();
  if (!rect) return;
  platform::Vec2 p = rect->anchoredPosition();
  loop_.Keep(Tweens::MoveAnchored(*rect, {p.x + max_X, p.y + max_Y}, interval)
      .SetDelay(delayTime)
      .SetLoops(Tween::kEndless, LoopType::PingPong));
}

}  // namespace game
