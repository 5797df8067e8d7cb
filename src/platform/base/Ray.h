#pragma once
// A half line: an origin and a unit direction. Cameras make them from screen
// points and physics casts them.
#include "platform/base/Vec3.h"

namespace platform {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};

  constexpr Ray() = default;
  // The direction is normalised here so callers may pass any length.
  Ray(Vec3 o, Vec3 d) : origin(o), direction(d.normalized()) {}

  constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
