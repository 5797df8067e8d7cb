#pragma once
// Press feedback that takes pointer down and up straight from the UI event
// system, always; it hooks no click, so it pops only when PressEffect is
// called. The button's interactable switch is asked at each press.
#include "fx/PressScaleEffect.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiRect.h"

namespace game {

class NewUIClickEffect : public PressScaleEffect, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
 public:
  platform::Ref<platform::UiRect> alternativeTarget;

  void OnStart() override;
  void SelectEffect() override;
  void OnPointerDown(platform::PointerEventData&) override { SelectEffect(); }
  void OnPointerUp(platform::PointerEventData&) override { OnExitSuddenly(); }
};

}  // namespace game
