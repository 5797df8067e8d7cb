#include "fx/SelfFlashingItemLight.h"

#include "platform/SceneObject.h"
#include "platform/Tweens.h"
#include "platform/UiRect.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void SelfFlashingItemLight::OnStart() {
  Tweens::Scale(transform(), 1.4f, 0.8f).SetLoops(Tween::kEndless, LoopType::PingPong);
}

}  // namespace game
