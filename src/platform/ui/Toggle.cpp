/*
 * Flips a switch on a left click and keeps one toggle on per group as SetIsOn turns the others
 * off.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiGroup.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  if (on && group_) {
    // The others announce their off before this one announces its on.
    for (Toggle* t : FindAll<Toggle>(true))
      if (t != this && t->group_ == group_ && t->isOn_) t->SetIsOn(false);
  }
  onValueChanged.Raise(on);
}

bool Toggle::IsInteractable() const {
  return interactable && isActiveAndEnabled() && UiGroup::AllowsInteraction(*this);
}

bool Toggle::Press() {
  if (!IsInteractable()) return false;
  // The press counts as taken although nothing changes.
  if (isOn_ && group_ && !allowSwitchOff) return true;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) Press();
}

}  // namespace platform
