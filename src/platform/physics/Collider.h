#pragma once
// Base of the physics shapes (BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider). A collider takes part in the physics world while it is
// enabled on an active object. Solid colliders stop bodies and report
// contacts; triggers only report overlaps. Its layer is its object's layer.
//
// A collider belongs to the nearest enabled Body on its object or above it;
// without one it is static. Its pose follows the transform at every fixed
// step and before every query; its scale and shape settings at every step. Disabling a collider, deactivating or
// destroying its object ends its overlaps and contacts at once (end notices
// to both sides).
#include <cstdint>

#include "platform/base/Bounds.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace platform {

class Body;

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
 public:
  // A copy keeps the settings; it joins the physics world when activated.
  Collider(const Collider& o)
      : Component(o),
        shape_(o.shape_),
        isTrigger_(o.isTrigger_),
        center_(o.center_),
        friction_(o.friction_),
        bounciness_(o.bounciness_) {}

  ColliderShape shape() const { return shape_; }
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Centre of the shape in the object's local space.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 c);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);

  int layer() const;
  // True while the collider is in the physics world (enabled, object active).
  bool inWorld() const { return slot_ >= 0; }
  // World-space bounding box of the shape (from the current transform).
  Bounds bounds() const;
  // The body this collider moves with, or null when static.
  Body* attachedBody() const;
  // Creation-order id, used to order query results.
  uint32_t colliderId() const { return serial_; }

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 protected:
  explicit Collider(ColliderShape s) : shape_(s) {}
  // A setting of the shape changed: rebuilt at the next sync.
  void ShapeChanged();
  // Local-space box around the shape, before the object's scale.
  virtual Bounds LocalBounds() const = 0;

 private:
  friend class PhysicsWorld;
  ColliderShape shape_;
  bool isTrigger_ = false;
  Vec3 center_{};
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  int32_t slot_ = -1;
  uint32_t shapeVersion_ = 0;
  uint32_t serial_ = 0;
};

}  // namespace platform
