#pragma once
// A developer scene's ray probe; it has no behaviour of its own.
#include "platform/core/Component.h"

namespace game {

class RayTest : public platform::Component {
 public:
  void ShotRay() {}
};

}  // namespace game
