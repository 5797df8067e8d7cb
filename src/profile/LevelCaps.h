#pragma once
// The caps the profile's numbers keep; the formulas give them their names too.
#include <cstdint>

namespace game {

struct LevelCaps {
  static constexpr int32_t maxCharacterLevel = 120;
  static constexpr int32_t maxCaptureBossLevel = 999;
};

}  // namespace game
