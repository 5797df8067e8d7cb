#pragma once
// A reward box on the map screen: a placeholder with no behaviour.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

class MapRewardBoxData : public platform::Component {
 public:
  // The box's tap: the boxes have no reward yet.
  void StartButton() {}

  int32_t index = 0;
};

}  // namespace game
