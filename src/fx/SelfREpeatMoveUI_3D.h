#pragma once
// Moves its object locally by (max_X, max_Y) in interval seconds and back,
// forever, after delayTime seconds.
#include "fx/IdleLoop.h"
#include "platform/core/Component.h"

namespace game {

class SelfREpeatMoveUI_3D : public platform::Component {
 public:
  float max_X = 0.0f;
  float max_Y = 0.0f;
  float interval = 0.7f;
  float delayTime = 0.0f;
  void OnStart() override;
  // Hidden, the loop holds still.
  void OnActivate() override { loop_.Go(); }
  void OnDeactivate() override { loop_.Hold(); }

 private:
  IdleLoop loop_;
};

}  // namespace game
