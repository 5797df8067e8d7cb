#pragma once
// The enemy presets a stage vehicle's strength is read for.
#include <cstdint>

namespace game {

enum class VehicleStrength : int32_t { PoliceCar = 0, PoliceCar_Highway = 1 };

}  // namespace game
