#pragma once
// The current map's points: edge and middle start points, the generation
// boxes where actors are placed on the ground, and the map's centre. Each
// map sets the holder when it is created.
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"

namespace game {

class MapDataHolder : public platform::Component {
 public:
  inline static platform::Ref<MapDataHolder> instance;
  static platform::Ref<MapDataHolder> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  std::vector<platform::Ref<platform::SceneObject>> RandomStartPoint_Edge;
  // The first entry is where bosses are placed.
  std::vector<platform::Ref<platform::SceneObject>> RandomStartPoint_Middle;
  std::vector<platform::Ref<platform::BoxCollider>> GenPoint;
  platform::Ref<platform::SceneObject> MapCenter;
  // The map's ground board; its bounds keep the player helicopter on the map.
  platform::Ref<platform::Renderer> BoardMesh;
  // Plain points for maps built in code without transforms or boxes; used
  // only while the lists above are empty.
  std::vector<platform::Vec3> edgeStartPoints;
  std::vector<platform::Vec3> genPoints;

  // A random edge start point (the origin while the map has none).
  platform::Vec3 GetRandomEdgeStartPoint() const;
  platform::Vec3 GetRandomMiddleStartPoint() const;
  // A random ground point (y = 0) inside one randomly chosen generation box.
  platform::Vec3 GetRandomGenPoint() const;
  // An edge start point not in the far list.
  platform::Vec3 GetRandomEdgeStartPoint_NoFar() const { return GetRandomEdgeStartPoint(); }
  // What something placed at an edge start point faces.
  platform::Ref<platform::SceneObject> GetEdgeFacePoint(platform::Vec3 /*_point*/) const { return MapCenter; }

 private:
  static platform::Vec3 PickNode(const std::vector<platform::Ref<platform::SceneObject>>& from);
  static platform::Vec3 Pick(const std::vector<platform::Vec3>& from);
};

}  // namespace game
