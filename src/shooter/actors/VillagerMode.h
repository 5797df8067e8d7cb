#pragma once
// A civilian's career and behaviour state.
#include <cstdint>

namespace game {

// Normal_Guy flees when alerted, Angry_Guy closes in and fights, Black_Guy
// draws a gun.
enum class VillagerMode : int32_t { Normal_Guy = 0, Angry_Guy = 1, Black_Guy = 2 };
enum class VillagerStatus : int32_t { Moving = 0, Escaping = 1, Fighting = 2, Shooting = 3, Dead = 4 };

}  // namespace game
