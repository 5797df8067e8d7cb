#pragma once
// Pulses forever: the rectangle grows by ScaleValue and its picture fades out
// from AlphaFromValue, both in 0.8 s, restarting.
#include "platform/core/Component.h"

namespace game {

class SelfFadingScaleImage : public platform::Component {
 public:
  float ScaleValue = 1.1f;
  float AlphaFromValue = 1.0f;
  void OnStart() override;
};

}  // namespace game
