#pragma once
// The town's small boss.
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "shooter/actors/BossController.h"

namespace game {

class SamllBossController : public BossController {
 public:
  int32_t bossId = 0;
  // The boss's close-up camera point.
  platform::Ref<platform::Camera> BossCam;
  // Takes the model, shots and actions of boss `id`.
  void NewSetup(int32_t id) override { bossId = id; }
};

}  // namespace game
