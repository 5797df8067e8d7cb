#pragma once
// A warning ring on the HUD: it shrinks and fades out before a shot comes.
#include "platform/core/Component.h"

namespace game {

class RedRingScript : public platform::Component {
 public:
  // Scales to 0.8 over t seconds, fades to transparent white over t / 3,
  // then the ring is destroyed.
  void StartAni(float t);
};

}  // namespace game
