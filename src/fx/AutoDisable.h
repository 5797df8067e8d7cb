#pragma once
// Hides its object `time` seconds of game time after each enable; enabling
// it again within the delay starts the count again.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace game {

class AutoDisable : public platform::Component {
 public:
  float time = 1.0f;
  void OnActivate() override;

 private:
  platform::Routine HideAfter(float seconds);
};

}  // namespace game
