#pragma once
// Stand-in map pieces for content: one description gives an object its
// collider, its navigation geometry and a box renderer in the piece's colour,
// so a test map is a few lines:
//
//   auto* root = &SceneObject::Create("City_1").transform();
//   MapGeometry::Ground(root, {.name = "ground", .size = {200, 1, 200}});
//   MapGeometry::Road(root, {-90, 0, 0}, {90, 0, 0}, 8, {.name = "road", .area = 3});
//   MapGeometry::Obstacle(root, {.name = "house_block", .position = {20, 0, 20}, .size = {10, 6, 10}});
//   MapGeometry::Obstacle(root, {.name = "stage", .position = {0, 0, 30}, .size = {6, 0.3f, 6}},
//                         MapRole::Walkable);
//   NavMesh::Build();
#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Transform.h"

namespace platform {

class SceneObject;

enum class MapRole {
  Walkable,    // solid, and the nav mesh runs over its top (ground, roads, floors)
  Blocking,    // solid, and the nav mesh goes around it (walls, buildings)
  Trigger,     // a trigger zone; no nav geometry
  Decoration,  // only seen: a renderer and nothing else
};

struct MapPiece {
  std::string name = "Piece";
  Vec3 position{};     // where the object stands (see each helper)
  Vec3 eulerAngles{};  // degrees
  Vec3 size{1, 1, 1};  // of the box, in the object's local space
  Vec3 center{};       // of the box, in the object's local space (Mark only)
  MapRole role = MapRole::Walkable;
  int32_t area = 0;  // nav area of walkable pieces
  int layer = 0;
  std::string tag;
  Color color = Color::gray();  // for the renderer
};

class MapGeometry {
 public:
  // A slab whose top face is at position (the object's origin), size.y thick.
  static SceneObject& Ground(Transform* parent, MapPiece piece);
  // A strip `width` wide from `from` to `to`, its top on the line between them
  // (slopes follow the ends); size.y is its thickness.
  static SceneObject& Road(Transform* parent, Vec3 from, Vec3 to, float width, MapPiece piece = {});
  // A box standing on position (its bottom face there), in the given role
  // (the piece's own role is not used: obstacles block unless asked).
  static SceneObject& Obstacle(Transform* parent, MapPiece piece, MapRole role = MapRole::Blocking);
  // Gives an existing object the piece's collider, nav geometry and renderer
  // (piece.center and piece.size in its local space; its pose is left alone).
  static void Mark(SceneObject& object, const MapPiece& piece);
};

}  // namespace platform
