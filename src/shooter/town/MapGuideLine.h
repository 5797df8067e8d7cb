#pragma once
// The town's guide line: a chain of segments floating over the navigation
// path from the player (or the player's car while driving) to a chosen map
// icon, coloured by the icon's kind, with the player's arrow on the target.
// The route is laid again every frame, so it follows the player.
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavPath.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace game {

class MapGuideLine : public platform::Component {
 public:
  inline static platform::Ref<MapGuideLine> instance;
  static platform::Ref<MapGuideLine> GetInstance() { return instance; }
  void OnCreate() override;
  void OnUpdate() override;

  // The town's map icons.
  static constexpr int kIconLayer = 26;
  static constexpr int kPoolSize = 20;
  static constexpr float kHeight = 10;

  platform::Ref<platform::Camera> theCamII;
  platform::Ref<platform::NavAgent> playerAgent;
  platform::Ref<platform::NavAgent> CarAgent;
  platform::Ref<platform::SceneObject> Line_pf;
  platform::Ref<platform::SceneObject> Line_Parent;
  platform::Ref<platform::SceneObject> FakePointer;
  std::vector<platform::Ref<platform::LineRenderer>> line_pool;
  bool can3DTouch = false;
  platform::Ref<platform::SceneObject> pathTarget;
  platform::NavPath npath;
  bool isHavePath = false;

  void SetTarget(platform::SceneObject* target);
  void ClearPath();
  void Switch3DTouch(bool b) { can3DTouch = b; }
  void SetLineWidth(float w);
  void PickObject(platform::Vec2 screen);
  void Setup() {}
  void Opening() {}
  void Closing() {}
  void Exit() {}
  void dataInput() {}

  // The icon kind of a sprite name: the number between the first "-" and
  // the next (or the end); -1 when there is none.
  static int IconKind(const std::string& spriteName);
  static platform::Color getSpriteColor(const platform::SceneObject& target);
  // The segments shown now.
  int ShownSegments() const;

 private:
  void makeLinePool(int n);
  void reCal();
  void calPath(const platform::NavPath& path);
};

}  // namespace game
