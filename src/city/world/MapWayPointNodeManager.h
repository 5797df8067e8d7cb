#pragma once
// Way-point nodes of a city map, kept as scene data; nothing reads them yet.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class MapWayPointNodeManager : public platform::Component {
 public:
  std::vector<platform::Ref<platform::SceneObject>> nodes;
};

}  // namespace game
