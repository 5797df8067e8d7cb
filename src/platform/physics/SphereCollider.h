#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A sphere; under a non-uniform scale its radius follows the largest axis.
class SphereCollider : public Collider {
 public:
  struct Def {
    Vec3 center{};
    float radius = 0.5f;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;
  };

  SphereCollider() : Collider(ColliderShape::Sphere) {}
  SphereCollider(const SphereCollider&) = default;
  void Set(const Def& def);

  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  Bounds LocalBounds() const override { return Bounds(center(), Vec3::one() * (2 * radius_)); }

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
