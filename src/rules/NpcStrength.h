#pragma once
// An enemy's strength class. Stored as a plain int; its value is the key of
// the career factor table. There is no class 0, and an enemy given none is
// Normal.
#include <cstdint>

namespace game {

enum class NpcStrength : int32_t {
  Mob = 1,
  Normal = 2,
  Attacker = 3,
  Defender = 4,
  Leader = 5,
  Rare = 6,
  Legend = 7,
  SuperRider = 8,
  HighWayRider = 9,
};

}  // namespace game
