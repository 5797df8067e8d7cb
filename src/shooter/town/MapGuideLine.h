#pragma once
// The town map's guide line. For now: its clear.
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class MapGuideLine : public platform::Component {
 public:
  inline static platform::Ref<MapGuideLine> instance;
  static platform::Ref<MapGuideLine> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  std::vector<platform::Vec3> path;
  void ClearPath() {
    path.clear();
    pathTarget = nullptr;
  }
  // The route to the target comes with the guide line; until then the target is kept.
  void SetTarget(platform::SceneObject& target) {
    if (pathTarget.get() == &target)
      ClearPath();
    else
      pathTarget = target;
  }
  void Switch3DTouch(bool b) { touchArmed = b; }
  void SetLineWidth(float w) { lineWidth = w; }
  platform::Ref<platform::SceneObject> pathTarget;
  bool touchArmed = false;
  float lineWidth = 3;
};

}  // namespace game
