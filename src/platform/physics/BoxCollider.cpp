/*
 * Applies box settings through the setters, so a new size reaches ShapeChanged.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

void BoxCollider::Set(const Def& def) {
  SetCenter(def.center);
  SetSize(def.size);
  SetTrigger(def.isTrigger);
  SetFriction(def.friction);
  SetBounciness(def.bounciness);
}

void BoxCollider::SetSize(Vec3 s) {
  // {-2, 1, 3} is stored as {2, 1, 3}.
  s = {s.x < 0 ? -s.x : s.x, s.y < 0 ? -s.y : s.y, s.z < 0 ? -s.z : s.z};
  if (size_ == s) return;
  size_ = s;
  ShapeChanged();
}

}  // namespace platform
