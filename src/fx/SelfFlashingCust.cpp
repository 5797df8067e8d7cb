/*
 * Drives a material value of the sprite through a value tween; an object without a sprite renderer
 * gets no tween.
 */
#include "fx/SelfFlashingCust.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfFlashingCust::OnStart() {
  auto* renderer = object().Get<platform::SpriteRenderer>();
  if (!renderer) return;
  platform::Ref<platform::SpriteRenderer> target(renderer);
  // The callback tests the renderer and its material at each step and skips the write if either is
  // missing. BindTo names the renderer as the tween's target.
  loop_.Keep(Tweens::Value(0.0f, 0.4f, 0.5f,
                [target](float v) {
                  if (auto* r = target.get())
                    if (auto m = r->material()) m->SetFloat(kFlashAmount, v);
                })
      .BindTo(*renderer)
      .SetLoops(Tween::kEndless, LoopType::PingPong));
}

}  // namespace game
