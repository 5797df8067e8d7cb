#pragma once
// The map screen's reward boxes; they have no behaviour yet.
#include <vector>

#include "city/screens/MapRewardBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MapRewardBoxHandler : public platform::Component {
 public:
  inline static platform::Ref<MapRewardBoxHandler> instance;
  void OnCreate() override { instance = platform::Ref<MapRewardBoxHandler>(this); }
  void RefreshMapRewardBoxes() {}

  std::vector<platform::Ref<MapRewardBoxData>> boxes;
};

}  // namespace game
