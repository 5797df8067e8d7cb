/*
 * Starts a scale tween and, if the object has a graphic, a fade of the same length, so the two
 * restart in step.
 */
#include "fx/SelfFadingScaleImage.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfFadingScaleImage::OnStart() {
  // The end size is relative to the scale found at start: 2 becomes 2.2 with ScaleValue 1.1.
  platform::Vec3 s = transform().localScale();
  loop_.Keep(Tweens::Scale(transform(), s * ScaleValue, 0.8f).SetLoops(Tween::kEndless, LoopType::Restart));
  if (auto* picture = object().Get<platform::UiGraphic>())
    loop_.Keep(Tweens::Fade(*picture, 0.0f, 0.8f).SetFrom(AlphaFromValue).SetLoops(Tween::kEndless, LoopType::Restart));
}

}  // namespace game
