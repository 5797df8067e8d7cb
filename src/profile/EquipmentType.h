#pragma once
// The kinds of city equipment, as stored in the profile's item rows.
#include <cstdint>

namespace game {

enum class EquipmentType : int32_t { Gun = 0, Mask = 1, Bag = 2, Item = 3 };

}  // namespace game
