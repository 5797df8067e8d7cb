#pragma once
// The helicopter model's rotor. For now its spin and the stop that lets the
// current turn finish.
#include "platform/core/Component.h"

namespace game {

class HeliAni : public platform::Component {
 public:
  bool spinning = true;
  void StopEngine() { spinning = false; }
};

}  // namespace game
