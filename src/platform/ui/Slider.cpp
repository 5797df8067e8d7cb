/*
 * Maps a pointer position to a share of the rectangle along the chosen direction, then to a value
 * between the limits. Pointer input, normalised input and direct calls meet in SetValue, which
 * clamps before it compares and announces.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace platform {

float Slider::Clamp(float v) const {
  // The limits may be given in reverse, so they are ordered before clamping.
  float lo = minValue < maxValue ? minValue : maxValue;
  float hi = minValue < maxValue ? maxValue : minValue;
  v = v < lo ? lo : (v > hi ? hi : v);
  return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::SetValue(float v) {
  float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed limits work: from 10 to 0, value 4 gives -6 / -10
  // = 0.6.
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && UiGroup::AllowsInteraction(*this);
}

void Slider::SetFromPointer(Vec2 screen) {
  auto* r = object().Get<UiRect>();
  Vec2 local;
  if (!r || !r->ScreenToLocal(screen, local)) return;
  Rect rc = r->rect();
  float t = 0;
  switch (direction) {
    case SliderDirection::LeftToRight: t = rc.width > 0 ? (local.x - rc.x) / rc.width : 0; break;
    case SliderDirection::RightToLeft: t = rc.width > 0 ? 1 - (local.x - rc.x) / rc.width : 0; break;
    case SliderDirection::BottomToTop: t = rc.height > 0 ? (local.y - rc.y) / rc.height : 0; break;
    case SliderDirection::TopToBottom: t = rc.height > 0 ? 1 - (local.y - rc.y) / rc.height : 0; break;
  }
  // A drag can leave the rectangle, so the share is held to 0..1 here.
  SetNormalizedValue(t < 0 ? 0 : (t > 1 ? 1 : t));
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace platform
