/*
 * Damps a vector one axis at a time through Math::SmoothDamp, handing each axis the matching
 * component of the caller's velocity.
 */
#include "platform/base/Vec3.h"

#include "platform/base/Math.h"

namespace platform {

Vec3 Vec3::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return {Math::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          Math::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          Math::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace platform
