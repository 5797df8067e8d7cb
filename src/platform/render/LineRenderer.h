#pragma once
// A polyline through a list of points with a width and a colour that run
// from start to end. Points are in world space unless useWorldSpace is off.
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f, endWidth = 1.0f;
  Color startColor = Color::white(), endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin; extra ones are dropped.
  void SetPositionCount(int n);
  // An index outside the list is logged and ignored (read: the origin).
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> ps) { positions_ = std::move(ps); }
  const std::vector<Vec3>& positions() const { return positions_; }
  // Width and colour at a fraction t of the line, 0 at the start.
  float WidthAt(float t) const;
  Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

  Bounds localBounds() const override;
  Color drawColor() const override { return Renderer::drawColor() * startColor; }
  bool drawable() const override { return !positions_.empty(); }

 private:
  std::vector<Vec3> positions_;
};

}  // namespace platform
