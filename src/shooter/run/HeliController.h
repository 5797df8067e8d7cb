#pragma once
// The player helicopter. For now what the stage run calls when it ends or is
// torn down.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class HeliController : public platform::Component {
 public:
  inline static platform::Ref<HeliController> instance;
  static platform::Ref<HeliController> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  bool isFlying = false;
  bool isInUse = false;
  bool hasChainGun = false;
  int32_t chainGunShots = 0;
  void FinishGame() { isFlying = false; }
  bool WillUseMini() const { return hasChainGun; }
  void UseChainGun() { ++chainGunShots; }
  void RetunrEverthing() {
    isFlying = false;
    isInUse = false;
  }
};

}  // namespace game
