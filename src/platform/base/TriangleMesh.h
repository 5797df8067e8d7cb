#pragma once
// Triangles that content provides for mesh colliders and navigation geometry,
// in the local space of the object that uses them.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"

namespace platform {

struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<int32_t> indices;  // three per triangle, counter-clockwise seen from the front

  int32_t triangleCount() const { return static_cast<int32_t>(indices.size() / 3); }
  // Every index in range and a whole number of triangles.
  bool valid() const {
    if (indices.empty() || indices.size() % 3 != 0) return false;
    for (int32_t i : indices)
      if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    return true;
  }
};

}  // namespace platform
