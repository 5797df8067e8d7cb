#pragma once
// Turns its object about its own up axis, 7 degrees a second, while rotate is set.
#include "platform/core/Component.h"

namespace game {

class RotateObject : public platform::Component {
 public:
  bool rotate = true;
  void OnStart() override { rotate = true; }
  void OnUpdate() override;
};

}  // namespace game
