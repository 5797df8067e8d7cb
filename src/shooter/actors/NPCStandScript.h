#pragma once
// A standing town figure or a door spot. For now the tutorial spot: walking
// into it runs its callback.
#include <functional>

#include "platform/core/Component.h"

namespace game {

class NPCStandScript : public platform::Component {
 public:
  std::function<void()> EnterCall;
  void Setup_Sudden(std::function<void()> callback) { EnterCall = std::move(callback); }
  void PlayerComeIn() {
    if (EnterCall) EnterCall();
  }
};

}  // namespace game
