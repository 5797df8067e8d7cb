#pragma once
// The ally's reward popup. For now: opening it.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

class TobrinSupportScript : public platform::Component {
 public:
  int32_t openCount = 0;
  bool isOpen = false;
  void OpenInstant() {
    isOpen = true;
    ++openCount;
  }
};

}  // namespace game
