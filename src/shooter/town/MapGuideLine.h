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
  void SetTarget(platform::SceneObject* target) {
    if (!target || pathTarget.get() == target)
      ClearPath();
    else
      pathTarget = *target;
  }
  void Switch3DTouch(bool b) { can3DTouch = b; }
  // The segments' width comes with the route.
  void SetLineWidth(float) {}
  platform::Ref<platform::SceneObject> pathTarget;
  bool can3DTouch = false;
};

}  // namespace game
