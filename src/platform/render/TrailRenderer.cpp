/*
 * Keeps a list of active trails and advances them in the engine's Late phase. Activation installs
 * that system once and lists the trail; deactivation or destruction takes it off. Advance then
 * drops expired points and may add one at the object's position.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
std::vector<TrailRenderer*>& Live() {
  static std::vector<TrailRenderer*> live;
  return live;
}
void EnsureSystem() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Late: after every move of the frame, so the trail ends where the object is.
  Engine::AddSystem(FramePhase::Late, "trails", [](float) {
    auto list = Live();  // a trail may be switched off by another's update
    // The copy can hold a trail that has left Live() since, so each pointer is looked up before it
    // is used.
    for (TrailRenderer* t : list)
      if (std::find(Live().begin(), Live().end(), t) != Live().end()) t->Advance(Time::nowPrecise);
  }, -10);
  Engine::AddResetHook([] { Live().clear(); });
}
}  // namespace

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time(o.time),
      minVertexDistance(o.minVertexDistance),
      emitting(o.emitting),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor) {}

void TrailRenderer::OnActivate() {
  EnsureSystem();
  Live().push_back(this);
}

void TrailRenderer::OnDeactivate() { std::erase(Live(), this); }
void TrailRenderer::OnDestroyed() { std::erase(Live(), this); }

Vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3{};
  return points_[size_t(index)].position;
}

std::vector<Vec3> TrailRenderer::positions() const {
  std::vector<Vec3> out;
  out.reserve(points_.size());
  for (auto& p : points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::Advance(double now) {
  // Expiry comes before the emitting check, so a trail that stopped emitting still shrinks. With
  // time 5, a point born at 2 goes at about 7.
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= double(time) - Time::kDueSlack; });
  if (!emitting || !enabled()) return;
  Vec3 here = transform().position();
  // Measured from the newest kept point, not from the last frame, so slow movement adds up: steps
  // of 0.04 add a point on the third.
  if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

Bounds TrailRenderer::localBounds() const {
  if (points_.empty()) return Bounds{};
  // Points are stored in world space. Starting at the first one keeps the local origin out of the
  // box unless the trail passes it.
  Bounds b(transform().InverseTransformPoint(points_[0].position), Vec3{});
  for (auto& p : points_) b.Encapsulate(transform().InverseTransformPoint(p.position));
  float w = std::max(startWidth, endWidth);
  b.extents += Vec3{w, w, w} * 0.5f;
  return b;
}

}  // namespace platform
