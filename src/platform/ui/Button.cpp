/*
 * Sends left clicks and direct Press() calls through the same interactability check, so listeners
 * run only when it passes at that moment.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiGroup.h"

namespace platform {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && UiGroup::AllowsInteraction(*this);
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Raise();
  return true;
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

}  // namespace platform
