#pragma once
// A highlight that swells to 1.4 and back in 0.8 s, forever.
#include "fx/IdleLoop.h"
#include "platform/core/Component.h"

namespace game {

class SelfFlashingItemLight : public platform::Component {
 public:

  void OnStart() override;
  // Hidden, the loop holds still.
  void OnActivate() override { loop_.Go(); }
  void OnDeactivate() override { loop_.Hold(); }

 private:
  IdleLoop loop_;
};

}  // namespace game
