/*
 * Holds shared triangle data and reports a new mesh or convex flag as a shape change.
 */
#include "platform/physics/MeshCollider.h"

namespace platform {

void MeshCollider::Set(const Def& def) {
  SetMesh(def.mesh);
  SetConvex(def.convex);
  SetTrigger(def.isTrigger);
  SetFriction(def.friction);
  SetBounciness(def.bounciness);
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  ShapeChanged();
}

Bounds MeshCollider::LocalBounds() const {
  // No mesh or no vertices gives a zero-size box at the centre.
  if (!mesh_ || mesh_->vertices.empty()) return Bounds(center(), Vec3{});
  // Starting from a vertex keeps the origin out: x values 5 to 7 give 5..7, not 0..7.
  Bounds b(mesh_->vertices.front(), Vec3{});
  for (Vec3 v : mesh_->vertices) b.Encapsulate(v);
  return b;
}

}  // namespace platform
