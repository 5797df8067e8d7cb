#include "fx/NewUIClickEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

void NewUIClickEffect::OnStart() {
  if (alternativeTarget)
    rt = alternativeTarget->transform();
  else if (object().Get<platform::Image>())
    rt = transform();
}

void NewUIClickEffect::SelectEffect() {
  // Without a button there is no interactable switch to honour: no shrink.
  platform::Button* b = object().Get<platform::Button>();
  if (!b || !b->interactable) return;
  PressScaleEffect::SelectEffect();
}

}  // namespace game
