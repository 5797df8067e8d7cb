#pragma once
// One of the four bosses that fight together.
#include "platform/base/Log.h"
#include "shooter/actors/BossController.h"

namespace game {

class BossFourController : public BossController {
 public:
  // Its hit points and boss bar by which of the four it is.
  void SetupStatus() { platform::Log::Error("BossFourController: SetupStatus is not built yet"); }
};

}  // namespace game
