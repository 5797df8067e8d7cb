#pragma once
// Turns its object about the world's vertical axis, speed degrees a second.
#include "platform/core/Component.h"

namespace game {

class SimpleRotator : public platform::Component {
 public:
  float speed = 10.0f;
  void OnUpdate() override;
};

}  // namespace game
