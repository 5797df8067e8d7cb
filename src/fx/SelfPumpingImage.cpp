/*
 * Starts one endless move from the anchored position found at start; without a rectangle there is
 * none. With y = 20 and Move_Y = 9 the far end is 11.
 */
#include "fx/SelfPumpingImage.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfPumpingImage::OnStart() {
  auto* rect = object().Get<platform::UiRect>();
  if (!rect) return;
  platform::Vec3 p = rect->anchoredPosition3D();
  loop_.Keep(Tweens::MoveAnchored3D(*rect, {p.x, p.y - Move_Y, p.z}, 0.8f)
      .SetEase(platform::Ease::InElastic)
      .SetDelay(delay_Call)
      .SetLoops(Tween::kEndless, LoopType::PingPong));
}

void SelfPumpingImage::Stop() {
  // The rectangle stays where the bob left it, and activating the object again starts no new one.
  Tweens::KillTarget(object());
}

}  // namespace game
