#pragma once
// A pressable button. A click (through UiEvents) or Press() runs the click
// listeners in the order they were added, only while the button is
// interactable: its own switch, active and enabled, and every UiGroup above
// it interactable.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Button : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  bool IsInteractable() const;
  // What a tap on the button does; false when it is not interactable.
  bool Press();
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace platform
