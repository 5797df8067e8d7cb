#pragma once
// The AI state of the police crew, of the bosses that walk and shoot, and of
// the small boss.
#include <cstdint>

namespace game {

enum class AIStatue : int32_t { Moving = 0, Shooting = 1, Waiting = 2, Dead = 3, Idling = 4, CarShooting = 5 };

}  // namespace game
