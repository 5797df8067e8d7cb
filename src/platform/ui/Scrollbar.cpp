#include "platform/ui/Scrollbar.h"

#include <cmath>

namespace platform {

float Scrollbar::Snap(float v) const {
  v = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (numberOfSteps > 1) v = std::nearbyint(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
  return v;
}

void Scrollbar::SetValue(float v) {
  float s = Snap(v);
  if (s == value_) return;
  value_ = s;
  onValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = Snap(v); }

}  // namespace platform
