/*
 * Describes a box by its centre and full edge lengths, in local space before the object's scale.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  struct Def {
    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;
  };

  BoxCollider() : Collider(ColliderShape::Box) {}
  // Collider's copy constructor leaves slot_ at -1, so a copy starts outside the world.
  BoxCollider(const BoxCollider&) = default;
  void Set(const Def& def);

  Vec3 size() const { return size_; }
  void SetSize(Vec3 s);

 protected:
  Bounds LocalBounds() const override { return Bounds(center(), size_); }

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace platform
