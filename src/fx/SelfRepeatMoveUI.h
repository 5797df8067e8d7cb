#pragma once
// Moves its rectangle by (max_X, max_Y) in interval seconds and back,
// forever, after delayTime seconds.
#include "platform/core/Component.h"

namespace game {

class SelfRepeatMoveUI : public platform::Component {
 public:
  float max_X = 0.0f;
  float max_Y = 0.0f;
  float interval = 0.7f;
  float delayTime = 0.0f;
  void OnStart() override;
};

}  // namespace game
