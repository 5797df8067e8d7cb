#pragma once
// Pulses forever: the rectangle grows by ScaleValue and its picture fades out
// from AlphaFromValue, both in 0.8 s, restarting.
#include "fx/IdleLoop.h"
#include "platform/core/Component.h"

namespace game {

class SelfFadingScaleImage : public platform::Component {
 public:
  float ScaleValue = 1.1f;
  float AlphaFromValue = 1.0f;
  void OnStart() override;
  // Hidden, the loop holds still.
  void OnActivate() override { loop_.Go(); }
  void OnDeactivate() override { loop_.Hold(); }

 private:
  IdleLoop loop_;
};

}  // namespace game
