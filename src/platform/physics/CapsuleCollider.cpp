/*
 * Normalizes capsule settings and reports those that change the shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace platform {

void CapsuleCollider::Set(const Def& def) {
  SetCenter(def.center);
  SetRadius(def.radius);
  SetHeight(def.height);
  SetDirection(def.direction);
  SetTrigger(def.isTrigger);
  SetFriction(def.friction);
  SetBounciness(def.bounciness);
}

void CapsuleCollider::SetRadius(float r) {
  r = r < 0 ? -r : r;
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  h = h < 0 ? -h : h;
  if (height_ == h) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // LocalBounds indexes a vector with this value, so it must stay within 0..2.
  axis = std::clamp(axis, 0, 2);
  if (direction_ == axis) return;
  direction_ = axis;
  ShapeChanged();
}

Bounds CapsuleCollider::LocalBounds() const {
  Vec3 size = Vec3::one() * (2 * radius_);
  // Radius 0.5 and height 2 along y give a 1 x 2 x 1 box; height 0.4 is raised to 1, the caps
  // alone.
  size[direction_] = std::max(height_, 2 * radius_);
  return Bounds(center(), size);
}

}  // namespace platform
