/*
 * Describes a capsule by centre, radius, total height and axis. The setters keep radius and height
 * free of negative signs and the axis in range, and LocalBounds relies on that.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A capsule along one local axis (0 x, 1 y, 2 z); height includes both caps.
class CapsuleCollider : public Collider {
 public:
  struct Def {
    Vec3 center{};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;
  };

  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  CapsuleCollider(const CapsuleCollider&) = default;
  void Set(const Def& def);

  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  Bounds LocalBounds() const override;

 private:
  float radius_ = 0.5f;
  // May be stored below twice the radius; LocalBounds raises it only in its result, so a later
  // smaller radius makes the stored height count again.
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace platform
