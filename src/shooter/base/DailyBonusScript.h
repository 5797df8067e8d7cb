#pragma once
// The seven-day login bonus. For now: the base room's request to open it.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

class DailyBonusScript : public platform::Component {
 public:
  int32_t setupCount = 0;
  void Setup() { ++setupCount; }
};

}  // namespace game
