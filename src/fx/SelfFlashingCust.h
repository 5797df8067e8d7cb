#pragma once
// Flashes its sprite: the material float "_FlashAmount" runs 0 to 0.4 and
// back in 0.5 s, forever.
#include "fx/IdleLoop.h"
#include "platform/core/Component.h"

namespace game {

class SelfFlashingCust : public platform::Component {
 public:
  static constexpr const char* kFlashAmount = "_FlashAmount";
  void OnStart() override;
  // Hidden, the loop holds still.
  void OnActivate() override { loop_.Go(); }
  void OnDeactivate() override { loop_.Hold(); }

 private:
  IdleLoop loop_;
};

}  // namespace game
