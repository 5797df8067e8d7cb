/*
 * Starts the second stage from the completion of the first, and reaches the ring through a Ref in
 * both callbacks because it may be gone by then.
 */
#include "shooter/actors/RedRingScript.h"

#include "platform/base/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"

namespace game {

void RedRingScript::StartAni(float t) {
  platform::Ref<RedRingScript> self(*this);
  platform::Tweens::Scale(transform(), 0.8f, t)
      .OnComplete([self, t] {
        auto* ring = self.get();
        if (!ring) return;
        auto end = [self] {
          if (auto* r = self.get()) platform::Destroy(r->object());
        };
        // Without an image the same wait still runs, so with t = 3 the ring goes after 4 seconds
        // either way.
        if (auto* image = ring->object().Get<platform::Image>())
          platform::Tweens::Tint(*image, platform::Color{1, 1, 1, 0}, t / 3.0f).OnComplete(end).BindTo(*ring);
        else
          platform::Tweens::DelayedCall(t / 3.0f, end).BindTo(*ring);
      })
      .BindTo(*this);
}

}  // namespace game
