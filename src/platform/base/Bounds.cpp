/*
 * Intersects a ray with a box by narrowing, axis by axis, the range of distances that lie between
 * both faces.
 */
#include "platform/base/Bounds.h"

#include <cmath>
#include <limits>

namespace platform {

bool Bounds::IntersectRay(Vec3 origin, Vec3 dir, float& distance) const {
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  Vec3 a = min(), b = max();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so its origin must already lie between
    // them.
    if (std::fabs(dir[i]) < 1e-12f) {
      if (origin[i] < a[i] || origin[i] > b[i]) return false;
      continue;
    }
    float t1 = (a[i] - origin[i]) / dir[i];
    float t2 = (b[i] - origin[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (tmax < 0) return false;
  // A negative entry means the origin is inside.
  distance = tmin < 0 ? 0.0f : tmin;
  return true;
}

}  // namespace platform
