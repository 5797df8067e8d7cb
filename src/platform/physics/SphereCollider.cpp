/*
 * Applies sphere settings through the setters, reporting a radius only when it changes.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

void SphereCollider::Set(const Def& def) {
  SetCenter(def.center);
  SetRadius(def.radius);
  SetTrigger(def.isTrigger);
  SetFriction(def.friction);
  SetBounciness(def.bounciness);
}

void SphereCollider::SetRadius(float r) {
  // A radius of -2 is stored as 2.
  r = r < 0 ? -r : r;
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

}  // namespace platform
