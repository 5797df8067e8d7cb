#pragma once
// A shop of the city map: where the car stops and where its staff stand
// (enemy slot i at enemy point i).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class MapShopInfo : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> locationPoint;
  std::vector<platform::Ref<platform::SceneObject>> enemyPoints;
};

}  // namespace game
