#pragma once
// An on/off switch. Toggles that share a group object form a radio group:
// turning one on turns the others off; the one that is on cannot be turned
// off by a click unless allowSwitchOff. Value changes are announced only
// when the value really changes.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class SceneObject;

class Toggle : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  bool allowSwitchOff = false;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  Ref<SceneObject> group() const { return group_; }
  void SetGroup(Ref<SceneObject> group) { group_ = group; }
  bool IsInteractable() const;
  // A click: flips the switch when interactable.
  bool Press();
  void OnPointerClick(PointerEventData& e) override;

 private:
  bool isOn_ = false;
  Ref<SceneObject> group_;
};

}  // namespace platform
