#pragma once
// One slot of a small boss: how often it runs and which shot patterns or
// special actions it picks from (an id listed twice counts twice).
#include <cstdint>
#include <vector>

namespace game {

struct BossAction {
  float CD_Max = 0;
  std::vector<int32_t> Id;
};

}  // namespace game
