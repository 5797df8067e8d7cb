#pragma once
// Bobs its rectangle down by Move_Y with an elastic ease and back, every 0.8 s,
// after delay_Call seconds.
#include "fx/IdleLoop.h"
#include "platform/core/Component.h"

namespace game {

class SelfPumpingImage : public platform::Component {
 public:
  float delay_Call = 0.0f;
  float Move_Y = 9.0f;
  void OnStart() override;
  // Hidden, the loop holds still.
  void OnActivate() override { loop_.Go(); }
  void OnDeactivate() override { loop_.Hold(); }
  // Cancels every tween of the object.
  void Stop();

 private:
  IdleLoop loop_;
};

}  // namespace game
