#pragma once
// One hit of a ray or shape cast.
#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"

namespace platform {

class Body;
class Collider;
class SceneObject;

struct RayHit {
  Ref<Collider> collider;
  Ref<Body> body;  // the collider's body, null for a static collider
  Vec3 point;      // world position of the hit
  Vec3 normal;     // surface normal at the hit, facing the ray
  float distance = 0;  // from the ray's origin along its direction

  SceneObject* object() const;
};

}  // namespace platform
