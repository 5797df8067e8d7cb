#pragma once
// What a small boss model is: its speed, attack range and hit points, its
// shot slots (one per shooting position), its special-action slots and its
// own passive traits (`Debuff`, despite the name).
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "shooter/actors/BossAction.h"

namespace game {

class BossData : public platform::Component {
 public:
  float Speed = 5;
  float Range = 0;
  float Hp = 0;
  std::vector<BossAction> Shoot;
  std::vector<BossAction> Action;
  std::vector<int32_t> Debuff;
};

}  // namespace game
