/*
 * Turns a press or drag into a value from 0 to 1 along the bar's width. Pointer and code changes
 * both pass through SetValue, which snaps first and announces only a real change.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace platform {

float Scrollbar::Snap(float v) const {
  v = v < 0 ? 0 : (v > 1 ? 1 : v);
  // Five steps have four gaps: 0.3 becomes 1.2, rounds to 1 and gives 0.25.
  if (numberOfSteps > 1) v = std::nearbyint(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
  return v;
}

void Scrollbar::SetValue(float v) {
  float s = Snap(v);
  // Compared after snapping, so a drag within one step raises nothing.
  if (s == value_) return;
  value_ = s;
  onValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = Snap(v); }

bool Scrollbar::IsInteractable() const {
  return interactable && isActiveAndEnabled() && UiGroup::AllowsInteraction(*this);
}

void Scrollbar::SetFromPointer(Vec2 screen) {
  auto* r = object().Get<UiRect>();
  Vec2 local;
  if (!r || !r->ScreenToLocal(screen, local)) return;
  Rect rc = r->rect();
  if (rc.width <= 0) return;
  SetValue((local.x - rc.x) / rc.width);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace platform
