#pragma once
// Swings its object around a vertical axis through the world point pivot,
// speed degrees a second, moving and turning it together.
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace game {

class RotateTornado : public platform::Component {
 public:
  float speed = 30.0f;
  platform::Vec3 pivot{0, 50, 0};
  void OnUpdate() override;
};

}  // namespace game
