#include "fx/SelfFadingScaleImage.h"

#include "platform/SceneObject.h"
#include "platform/Tweens.h"
#include "platform/UiGraphic.h"
#include "platform/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfFadingScaleImage::OnStart() {
  platform::Vec3 s = transform().localScale();
  Tweens::Scale(transform(), s * ScaleValue, 0.8f).SetLoops(Tween::kEndless, LoopType::Restart);
  if (auto* picture = object().Get<platform::UiGraphic>())
    Tweens::Fade(*picture, 0.0f, 0.8f).SetFrom(AlphaFromValue).SetLoops(Tween::kEndless, LoopType::Restart);
}

}  // namespace game
