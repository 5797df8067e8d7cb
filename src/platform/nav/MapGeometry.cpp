/*
 * Turns a piece description into a scene object in two stages: the object is created and posed
 * under its parent, then Mark adds the components its role calls for. Ground, Road and Obstacle
 * differ in the pose and in the box centre, which they derive from the size in place of any centre
 * the caller gave. Mark also works alone on an existing object, and then the piece's own centre
 * counts.
 */
#include "platform/nav/MapGeometry.h"

#include <cmath>
#include <memory>

#include "platform/base/Quat.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {

SceneObject& Place(Transform* parent, const MapPiece& piece, Vec3 position, Quat rotation) {
  auto& o = SceneObject::Create(piece.name, parent);
  o.transform().SetPosition(position);
  o.transform().SetRotation(rotation);
  o.SetLayer(piece.layer);
  if (!piece.tag.empty()) o.SetTag(piece.tag);
  return o;
}

// A box of the piece's size in its colour, named as the piece.
void AddBoxRenderer(SceneObject& object, const MapPiece& piece) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = piece.name;
  mesh->bounds = Bounds(piece.center, piece.size);
  mesh->vertexCount = 24;
  auto& renderer = object.Add<MeshRenderer>();
  renderer.SetSharedMesh(std::move(mesh));
  auto material = std::make_shared<Material>("Standard", piece.name);
  material->SetColor(piece.color);
  renderer.SetSharedMaterial(std::move(material));
}

}  // namespace

void MapGeometry::Mark(SceneObject& object, const MapPiece& piece) {
  if (piece.role != MapRole::Decoration) {
    auto& box = object.Add<BoxCollider>();
    box.Set({.center = piece.center, .size = piece.size, .isTrigger = piece.role == MapRole::Trigger});
  }
  // The area is passed on for blocking pieces too, but NavMesh::Build reads it only from walkable
  // ones.
  if (piece.role == MapRole::Walkable || piece.role == MapRole::Blocking) {
    object.Add<NavGeometry>().Set({.role = piece.role == MapRole::Walkable ? NavRole::Walkable : NavRole::Blocking,
                                   .area = piece.area,
                                   .center = piece.center,
                                   .size = piece.size});
  }
  AddBoxRenderer(object, piece);
}

SceneObject& MapGeometry::Ground(Transform* parent, MapPiece piece) {
  auto& o = Place(parent, piece, piece.position, Quat::Euler(piece.eulerAngles));
  // The box hangs below the origin: a size.y of 1 puts its centre at -0.5 and its top at 0.
  piece.center = {0, -piece.size.y * 0.5f, 0};
  Mark(o, piece);
  return o;
}

SceneObject& MapGeometry::Road(Transform* parent, Vec3 from, Vec3 to, float width, MapPiece piece) {
  Vec3 d = to - from;
  float length = d.magnitude();
  // Ends that nearly coincide give no direction to divide out, so the strip stays unrotated.
  Quat rotation = length > 1e-5f ? Quat::LookRotation(d / length) : Quat::identity();
  // The length runs along local z, the axis LookRotation turns towards `to`. Ends at x -90 and 90
  // with width 8 give a box 8 wide and 180 long, placed at the midpoint; the piece's own position
  // and angles are not read.
  piece.size = {width, piece.size.y, length};
  piece.center = {0, -piece.size.y * 0.5f, 0};
  auto& o = Place(parent, piece, (from + to) * 0.5f, rotation);
  Mark(o, piece);
  return o;
}

SceneObject& MapGeometry::Obstacle(Transform* parent, MapPiece piece, MapRole role) {
  piece.role = role;
  auto& o = Place(parent, piece, piece.position, Quat::Euler(piece.eulerAngles));
  // A size.y of 6 puts the centre at 3, so the bottom face is at the origin.
  piece.center = {0, piece.size.y * 0.5f, 0};
  Mark(o, piece);
  return o;
}

}  // namespace platform
