/*
 * Connects the button's click and pointer events to the scale changes of PressScaleEffect, whose
 * OnUpdate eases the pop back.
 */
#include "fx/ButtonClickEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

namespace game {

void ButtonClickEffect::OnStart() {
  targetButton = object().Get<platform::Button>();
  // The alternative target wins; without one the own transform is used only if the object has an
  // image, else rt stays as it was set.
  if (platform::Transform* alt = AlternativeTransform())
    rt = alt;
  else if (object().Get<platform::Image>())
    rt = transform();
  if (callByCode) return;
  // The callbacks hold a Ref and test it, so an event that comes after this component is gone does
  // nothing.
  platform::Ref<ButtonClickEffect> self(this);
  if (platform::Button* b = targetButton.get())
    b->onClick.Subscribe(*this, [self] {
      if (auto* e = self.get()) e->PressEffect();
    });
  auto* trigger = object().Get<platform::EventTrigger>();
  if (!trigger) trigger = &object().Add<platform::EventTrigger>();
  trigger->Add(platform::EventTriggerType::PointerDown, [self](platform::PointerEventData&) {
    if (auto* e = self.get()) e->SelectEffect();
  });
  trigger->Add(platform::EventTriggerType::PointerUp, [self](platform::PointerEventData&) {
    if (auto* e = self.get()) e->OnExitSuddenly();
  });
}

// Only the shrink asks for interactable; pointer up restores the scale even if the button was
// switched off while held.
void ButtonClickEffect::SelectEffect() {
  platform::Button* b = targetButton.get();
  if (!b || !b->interactable) return;
  PressScaleEffect::SelectEffect();
}

}  // namespace game
