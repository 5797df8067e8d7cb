#pragma once
// The town map's guide line. For now: its clear.
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MapGuideLine : public platform::Component {
 public:
  inline static platform::Ref<MapGuideLine> instance;
  static platform::Ref<MapGuideLine> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  std::vector<platform::Vec3> path;
  void ClearPath() { path.clear(); }
};

}  // namespace game
