#pragma once
// Swells to scale and back in interval seconds, forever.
#include "fx/IdleLoop.h"
#include "platform/core/Component.h"

namespace game {

class SelfScalingImage : public platform::Component {
 public:
  float scale = 1.1f;
  float interval = 1.0f;
  void OnStart() override;
  // Hidden, the loop holds still.
  void OnActivate() override { loop_.Go(); }
  void OnDeactivate() override { loop_.Hold(); }

 private:
  IdleLoop loop_;
};

}  // namespace game
