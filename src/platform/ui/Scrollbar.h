#pragma once
// A scroll bar's state: value 0..1, handle size 0..1 and optional steps. A
// press or drag along its rectangle (left to right) sets the value, as a
// finger moves a volume bar.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Scrollbar : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  bool interactable = true;
  int32_t numberOfSteps = 0;  // 0 or 1: continuous
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float s) { size_ = s < 0 ? 0 : (s > 1 ? 1 : s); }
  bool IsInteractable() const;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  float Snap(float v) const;
  void SetFromPointer(Vec2 screen);
  float value_ = 0.0f;
  float size_ = 0.2f;
};

}  // namespace platform
