/*
 * Appends one object's navigation source, in world space, to vertex and index arrays that may
 * already hold other objects. A content mesh is copied as it is, while a box becomes eight corners
 * and twelve triangles. Winding is settled after the transform, from the world positions, so it
 * holds for rotated and mirrored objects too.
 */
#include "platform/nav/NavGeometry.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

void NavGeometry::AppendTriangles(std::vector<float>& verts, std::vector<int>& tris) const {
  const Transform& t = transform();
  // Indices count vertices, not floats: with 24 floats already present, the first new vertex is
  // number 8.
  int base = static_cast<int>(verts.size() / 3);
  auto addVertex = [&](Vec3 local) {
    Vec3 w = t.TransformPoint(local);
    verts.insert(verts.end(), {w.x, w.y, w.z});
  };
  auto vertex = [&](int i) { return Vec3{verts[3 * i], verts[3 * i + 1], verts[3 * i + 2]}; };
  // Faces keep the side given by `outward` (or up for walkable meshes).
  auto addTriangle = [&](int a, int b, int c, Vec3 outward) {
    Vec3 n = Vec3::Cross(vertex(b) - vertex(a), vertex(c) - vertex(a));
    // The normal points against the wanted side, and swapping two corners reverses it.
    if (Vec3::Dot(n, outward) < 0) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  };
  if (def_.mesh) {
    if (!def_.mesh->valid()) {
      Log::Errorf("NavGeometry on '{}': broken mesh (indices out of range or not whole triangles); skipped",
                  object().name());
      return;
    }
    for (Vec3 v : def_.mesh->vertices) addVertex(v);
    const auto& idx = def_.mesh->indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      int a = base + idx[i], b = base + idx[i + 1], c = base + idx[i + 2];
      if (def_.role == NavRole::Walkable) {
        addTriangle(a, b, c, Vec3::up());
      } else {
        // Blocking triangles keep their winding, since Build gives them the null area whichever
        // way they face.
        tris.insert(tris.end(), {a, b, c});
      }
    }
    return;
  }
  Vec3 h = def_.size * 0.5f;
  for (int i = 0; i < 8; ++i)
    addVertex(def_.center + Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  Vec3 centre = t.TransformPoint(def_.center);
  // Each face as four corner indices (bit 0 x, bit 1 y, bit 2 z).
  static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (auto& f : faces) {
    Vec3 mid = (vertex(base + f[0]) + vertex(base + f[2])) * 0.5f;
    // From the box centre to the middle of a face is outward for that face, whatever the object's
    // rotation.
    Vec3 out = mid - centre;
    addTriangle(base + f[0], base + f[1], base + f[2], out);
    addTriangle(base + f[0], base + f[2], base + f[3], out);
  }
}

}  // namespace platform
