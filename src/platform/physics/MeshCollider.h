#pragma once
// Triangles from content. A mesh collider is static geometry (ground, walls,
// buildings); a convex one is wrapped in the hull of its vertices and may
// move with a body.
#include <memory>

#include "platform/base/TriangleMesh.h"
#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
 public:
  struct Def {
    std::shared_ptr<const TriangleMesh> mesh;
    bool convex = false;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;
  };

  MeshCollider() : Collider(ColliderShape::Mesh) {}
  MeshCollider(const MeshCollider&) = default;
  void Set(const Def& def);

  const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

 protected:
  Bounds LocalBounds() const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
  bool convex_ = false;
};

}  // namespace platform
