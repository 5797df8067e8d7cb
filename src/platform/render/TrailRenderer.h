#pragma once
// A trail left behind a moving object: while emitting, a point is added each
// frame the object has moved at least minVertexDistance, and points older
// than `time` seconds fade out. Updated once a frame in the Late phase.
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/render/Renderer.h"

namespace platform {

class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;  // seconds a point lives
  float minVertexDistance = 0.1f;
  bool emitting = true;
  float startWidth = 1.0f, endWidth = 0.0f;
  Color startColor = Color::white(), endColor = Color::white().WithAlpha(0);

  TrailRenderer() = default;
  // A copy starts with an empty trail.
  TrailRenderer(const TrailRenderer& o);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  // Removes every point (a pooled bullet calls this before it flies again).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec3 GetPosition(int index) const;
  // Oldest first.
  std::vector<Vec3> positions() const;

  Bounds localBounds() const override;
  Color drawColor() const override { return Renderer::drawColor() * startColor; }
  bool drawable() const override { return !points_.empty(); }

  // One frame of the trail (run by the engine).
  void Advance(double now);

 private:
  struct Point {
    Vec3 position;
    double born;
  };
  std::vector<Point> points_;
};

}  // namespace platform
