/*
 * On start, picks the transform to animate and subscribes to the button on the same object, so
 * that touch runs SelectEffect and release runs OnExitSuddenly, then PressEffect.
 */
#include "fx/UIButtonEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace game {

void UIButtonEffect::OnStart() {
  targetButton = object().Get<UIButtonII>();
  if (alternativeObject)
    rt = alternativeObject->transform();
  else if (alternativeTarget)
    rt = alternativeTarget->transform();
  else if (object().Get<platform::SpriteRenderer>() || object().Get<platform::UiRect>())
    rt = transform();
  // With callByCode set no listeners are added, but the transform to animate is already chosen.
  if (callByCode) return;
  UIButtonII* button = targetButton.get();
  if (!button) return;
  platform::Ref<UIButtonEffect> self(this);
  button->onTouchListener.Subscribe(*this, [self] {
    if (auto* e = self.get()) e->SelectEffect();
  });
  button->onReleaseListener.Subscribe(*this, [self] {
    if (auto* e = self.get()) {
      e->OnExitSuddenly();
      e->PressEffect();
    }
  });
}

}  // namespace game
