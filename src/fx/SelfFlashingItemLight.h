#pragma once
// A highlight that swells to 1.4 and back in 0.8 s, forever.
#include "platform/core/Component.h"

namespace game {

class SelfFlashingItemLight : public platform::Component {
 public:

  void OnStart() override;
};

}  // namespace game
