#include "fx/NewUIClickEffect.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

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
