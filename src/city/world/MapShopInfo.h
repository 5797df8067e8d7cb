#pragma once
// A shop (or boss location) of the city map: where the car stops and where
// its staff stand (enemy slot i at enemy point i).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class MapShopInfo : public platform::Component {
 public:
  // Rebuilds the points from the nodes below: "locationPoint" and every node
  // whose name contains "enemyPoint_", depth first, inactive ones included.
  void Setup();
  void CoinAnimation() {}
  void ChangeModel() {}

  platform::Ref<platform::SceneObject> locationPoint;
  std::vector<platform::Ref<platform::SceneObject>> enemyPoints;

 private:
  void Scan(platform::SceneObject& node);
};

}  // namespace game
