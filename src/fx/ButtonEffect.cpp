/*
 * Starts and stops two endless tweens, one on the ring's scale and one on its group's alpha. Both
 * operations do nothing unless the image and the group are set.
 */
#include "fx/ButtonEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace game {

using platform::LoopType;
using platform::Tween;
using platform::Tweens;

void ButtonEffect::OnActivate() {
  if (!callByCode) EnableEffect();
}

void ButtonEffect::OnDeactivate() {
  if (!callByCode) DisableEffect();
}

void ButtonEffect::EnableEffect() {
  if (!Check()) return;
  platform::SceneObject& ring = effectImage->object();
  platform::UiGroup& group = *effectCanvasGroup;
  ring.SetActive(true);
  // Old tweens go first, so that a second enable does not stack loops; then alpha and scale return
  // to 1, the values the new tweens start from.
  Tweens::KillTarget(ring);
  Tweens::KillTarget(group.object());
  group.SetAlpha(1.0f);
  ring.transform().SetLocalScale({1, 1, 1});
  Tweens::Scale(ring.transform(), scaleSize, scaleSpeed).SetLoops(Tween::kEndless, LoopType::Restart);
  Tweens::Fade(group, 0.0f, scaleSpeed).SetDelay(1.0f).SetLoops(Tween::kEndless, LoopType::Restart);
}

void ButtonEffect::DisableEffect() {
  if (!Check()) return;
  Tweens::KillTarget(effectImage->object());
  Tweens::KillTarget(effectCanvasGroup->object());
  // Alpha and scale stay where the tweens left them; EnableEffect resets them.
  effectImage->object().SetActive(false);
}

}  // namespace game
