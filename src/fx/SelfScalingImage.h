#pragma once
// Swells to scale and back in interval seconds, forever.
#include "platform/core/Component.h"

namespace game {

class SelfScalingImage : public platform::Component {
 public:
  float scale = 1.1f;
  float interval = 1.0f;
  void OnStart() override;
};

}  // namespace game
