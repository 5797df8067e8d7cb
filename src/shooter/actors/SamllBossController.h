#pragma once
// The town's small boss.
#include <cstdint>

#include "shooter/actors/BossController.h"

namespace game {

class SamllBossController : public BossController {
 public:
  int32_t bossId = 0;
  // Takes the model, shots and actions of boss `id`.
  void NewSetup(int32_t id) override { bossId = id; }
};

}  // namespace game
