#pragma once
// Turns about its z axis through 359.9 degrees in interval seconds, again and
// again, after delayTime seconds.
#include "fx/IdleLoop.h"
#include "platform/core/Component.h"

namespace game {

class SelfRotatingImage : public platform::Component {
 public:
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
