/*
 * Queues a whole cycle at once: one colour tween per neighbouring pair, each delayed until the one
 * before it ends, plus a named call that runs repeat again after the last. Stop has to cancel both
 * the call and the tweens.
 */
#include "fx/ShinningOutline.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace game {

namespace {
constexpr const char* kRepeatCall = "repeat";
}

void ShinningOutline::OnCreate() {
  if (!outline) outline = object().Get<platform::TextOutline>();
  if (!text) text = object().Get<platform::Label>();
}

void ShinningOutline::OnStart() {
  if (IsAwake) repeat();
}

void ShinningOutline::repeat() {
  tweenIds.clear();
  const size_t n = Color.size();
  if (n < 2) return;
  // The callback goes through a Ref and does nothing once the component is gone.
  platform::Ref<ShinningOutline> self(this);
  for (size_t i = 1; i < n; ++i) {
    platform::Tween t = platform::Tweens::Value(Color[i - 1], Color[i], period,
                                                [self](platform::Color c) {
                                                  if (auto* s = self.get()) s->changeColor(c);
                                                })
                            .SetDelay(static_cast<float>(i - 1) * period)
                            .BindTo(object());
    tweenIds.push_back(t.id());
  }
  // Three colours at period 0.5 give tweens starting at 0 and 0.5, and the next cycle at 1.0.
  Schedule(kRepeatCall, period * static_cast<float>(n - 1), [this] { repeat(); });
}

// The pending call goes too, or it would start a new cycle after the tweens were killed.
void ShinningOutline::Stop() {
  Unschedule(kRepeatCall);
  for (platform::TweenId id : tweenIds)
    if (platform::Tweens::IsTweening(id)) platform::Tweens::Kill(id);
  tweenIds.clear();
}

void ShinningOutline::changeColor(platform::Color c) {
  if (platform::TextOutline* o = outline.get()) o->SetColor(c);
}

}  // namespace game
