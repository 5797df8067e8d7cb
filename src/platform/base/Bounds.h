/*
 * Stores a box as centre and half sizes and works out its corners on demand. Growing the box takes
 * the corners, widens them and converts back through FromMinMax. The tests assume extents that
 * aren't negative, so that min() stays below max().
 */
#pragma once
#include <algorithm>

#include "platform/base/Vec3.h"

namespace platform {

// Axis-aligned box by centre and extents (half sizes).
struct Bounds {
  Vec3 center;
  Vec3 extents;

  constexpr Bounds() = default;
  // Takes the full size: a size of 4 gives extents of 2.
  constexpr Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
  static constexpr Bounds FromMinMax(Vec3 mn, Vec3 mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }

  constexpr Vec3 size() const { return extents * 2.0f; }
  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }
  constexpr bool Contains(Vec3 p) const {
    Vec3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
  // Boxes that only touch count as intersecting.
  constexpr bool Intersects(const Bounds& o) const {
    Vec3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  // On x, a box from 0 to 2 given 5 becomes 0 to 5: centre 2.5, extent 2.5.
  void Encapsulate(Vec3 p) {
    Vec3 a = min(), b = max();
    a = {std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)};
    b = {std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)};
    *this = FromMinMax(a, b);
  }
  void Encapsulate(const Bounds& o) {
    // Two opposite corners are enough, as both boxes are axis-aligned.
    Encapsulate(o.min());
    Encapsulate(o.max());
  }
  Vec3 ClosestPoint(Vec3 p) const {
    Vec3 a = min(), b = max();
    return {std::clamp(p.x, a.x, b.x), std::clamp(p.y, a.y, b.y), std::clamp(p.z, a.z, b.z)};
  }
  // Slab test; returns the entry distance along a normalised direction.
  bool IntersectRay(Vec3 origin, Vec3 dir, float& distance) const;
};

}  // namespace platform
