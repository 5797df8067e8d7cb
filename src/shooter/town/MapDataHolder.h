#pragma once
// The named points of one town map's scene piece: generation boxes, start
// points inside and at the edges, each edge's entry points, barriers, labels
// and gate camera points, the road overlays and the centre. The holder of the
// map built last is the current one; every placement in the town asks it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"

namespace game {

class MapDataHolder : public platform::Component {
 public:
  using Points = std::vector<platform::Ref<platform::SceneObject>>;
  using Texts = std::vector<platform::Ref<platform::Label>>;

  inline static platform::Ref<MapDataHolder> instance;
  static platform::Ref<MapDataHolder> GetInstance() { return instance; }
  // Not cleared when the map goes: it names the last map built.
  void OnCreate() override { SetInstance(); }
  void SetInstance() { instance = *this; }

  platform::Ref<platform::SceneObject> BigParent;
  // The map's ground board; its bounds keep the player helicopter on the map.
  platform::Ref<platform::Renderer> BoardMesh;
  std::vector<platform::Ref<platform::BoxCollider>> GenPoint;
  // The first entry is where bosses are placed.
  Points RandomStartPoint_Middle;
  Points RandomStartPoint_Edge;
  // At the index of each edge start point: what something placed there faces.
  Points RandomStartPoint_Edge_Face;
  Points RandomStartPoint_Edge_Far;
  Points NorthPoint, SouthPoint, EastPoint, WestPoint;
  Points NorthBlock, SouthBlock, EastBlock, WestBlock;
  Texts NorthWord, SouthWord, EastWord, WestWord;
  Points NorthCamPos, SouthCamPos, EastCamPos, WestCamPos;
  platform::Ref<platform::SceneObject> RoadI;
  platform::Ref<platform::SceneObject> RoadII;
  platform::Ref<platform::SceneObject> MapCenter;
  // The model of the player helicopter this map's stages and missions fly:
  // 0 the transport, 1 the gunship with chain gun and rockets.
  int32_t heliType = 0;
  // Plain points for maps built in code without nodes or boxes; used only
  // while the lists above are empty.
  std::vector<platform::Vec3> edgeStartPoints;
  std::vector<platform::Vec3> genPoints;

  // A random edge start point (the origin while the map has none).
  platform::Vec3 GetRandomEdgeStartPoint() const;
  // An edge start point not in the far list; after 100 draws the last one drawn.
  platform::Vec3 GetRandomEdgeStartPoint_NoFar() const;
  platform::Vec3 GetRandomMiddleStartPoint() const;
  // A random ground point (y = 0) inside one randomly chosen generation box.
  platform::Vec3 GetRandomGenPoint() const;
  // The face point of the first edge start point within 4 of `_point`, else the first face point.
  platform::Ref<platform::SceneObject> GetEdgeFacePoint(platform::Vec3 _point) const;
  // A random entry point of the edge named by the first of N, S, E, W in `_dir` (north without one).
  platform::Ref<platform::SceneObject> GetEnterArea(const std::string& _dir) const;

  void SwitchBlock_North(bool _b) { Show(NorthBlock, _b); }
  void SwitchBlock_South(bool _b) { Show(SouthBlock, _b); }
  void SwitchBlock_East(bool _b) { Show(EastBlock, _b); }
  void SwitchBlock_West(bool _b) { Show(WestBlock, _b); }
  void PutText_North(const std::string& _s) { Put(NorthWord, _s); }
  void PutText_South(const std::string& _s) { Put(SouthWord, _s); }
  void PutText_East(const std::string& _s) { Put(EastWord, _s); }
  void PutText_West(const std::string& _s) { Put(WestWord, _s); }

  void SetRoadII(float _y);
  void SetRoadIPower(float _f);
  platform::Ref<platform::SceneObject> GetRoadII() const { return RoadII; }
  // Authoring: fills the lists from the named groups under BigParent.
  void GetBackPoint();
  void EnterExitArea(platform::SceneObject&) {}
  void dataInput() {}

  static constexpr float kFaceReach = 4;
  static constexpr int32_t kFarDraws = 100;
  inline static constexpr const char* kTopLight = "_TopLight";

 private:
  static void Show(const Points& blocks, bool on);
  static void Put(const Texts& words, const std::string& s);
  static platform::Vec3 PickNode(const Points& from);
  static platform::Vec3 Pick(const std::vector<platform::Vec3>& from);
};

}  // namespace game
