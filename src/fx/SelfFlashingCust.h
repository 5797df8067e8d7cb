#pragma once
// Flashes its sprite: the material float "_FlashAmount" runs 0 to 0.4 and
// back in 0.5 s, forever.
#include "platform/core/Component.h"

namespace game {

class SelfFlashingCust : public platform::Component {
 public:
  static constexpr const char* kFlashAmount = "_FlashAmount";
  void OnStart() override;
};

}  // namespace game
