#pragma once
// What a solid contact notice carries. Seen from the receiving side: `collider`
// is the other collider, `thisCollider` the receiver's own.
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"

namespace platform {

class Body;
class Collider;
class SceneObject;

struct ContactPoint {
  Vec3 point;             // world position, halfway between the two surfaces
  Vec3 normal;            // unit, from the other collider towards this one
  float separation = 0;   // negative while the shapes overlap
};

struct Contact {
  Ref<Collider> collider;      // the other collider
  Ref<Collider> thisCollider;  // the receiver's collider
  Ref<Body> body;              // the other collider's body (null for a static collider)
  std::vector<ContactPoint> points;  // empty in an end notice
  // Velocity of the other side minus this side's, measured before the step
  // that found the contact, so a box hit by a car reads the car's velocity.
  Vec3 relativeVelocity;
  Vec3 impulse;  // total impulse the solver applied to this side during the step

  // The other collider's object (null once it is gone).
  SceneObject* object() const;
};

}  // namespace platform
