/*
 * Keeps the points a line runs through and works out the box around them, which Renderer::bounds()
 * then moves into the world.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/core/Transform.h"

namespace platform {

void LineRenderer::SetPositionCount(int n) { positions_.resize(size_t(std::max(0, n))); }

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::Errorf("LineRenderer '{}': position index {} out of range (count {})", name(), index, positionCount());
    return;
  }
  positions_[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3{};
  return positions_[size_t(index)];
}

float LineRenderer::WidthAt(float t) const { return Math::Lerp(startWidth, endWidth, t); }

Bounds LineRenderer::localBounds() const {
  if (positions_.empty()) return Bounds{};
  // The bounds are kept local so Renderer::bounds() can move them; world
  // points are brought into the object's space first.
  auto local = [&](Vec3 p) { return useWorldSpace ? transform().InverseTransformPoint(p) : p; };
  // Starting from the first point, not from a default box, keeps the origin from getting into the
  // bounds by itself.
  Bounds b(local(positions_[0]), Vec3{});
  for (const Vec3& p : positions_) b.Encapsulate(local(p));
  // Half the wider end is added on every side: widths 0.2 and 0.6 grow each extent by 0.3.
  float w = std::max(startWidth, endWidth);
  b.extents += Vec3{w, w, w} * 0.5f;
  return b;
}

}  // namespace platform
