#pragma once
// Marks an object as source geometry of the navigation mesh: a box (centre,
// size in the object's local space) or content triangles, either walkable
// (ground, roads, floors: the tops of its faces become the mesh where they
// are flat enough) or blocking (walls, buildings, parked cars: solid, never
// walked on). NavMesh::Build reads every active one in the scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/TriangleMesh.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace platform {

enum class NavRole { Walkable, Blocking };

class NavGeometry : public Component {
 public:
  struct Def {
    NavRole role = NavRole::Walkable;
    int32_t area = 0;  // 0..NavMesh::kAreaCount-1, for walkable geometry
    Vec3 center{};
    Vec3 size{1, 1, 1};
    std::shared_ptr<const TriangleMesh> mesh;  // used instead of the box when set
  };

  NavGeometry() = default;
  NavGeometry(const NavGeometry&) = default;
  void Set(const Def& def) { def_ = def; }
  const Def& def() const { return def_; }
  NavRole role() const { return def_.role; }
  int32_t area() const { return def_.area; }

  // World-space triangles, appended; walkable triangles face up.
  void AppendTriangles(std::vector<float>& verts, std::vector<int>& tris) const;

 private:
  Def def_;
};

}  // namespace platform
