#pragma once
// The city's top screens.
#include <cstdint>

namespace game {

enum class TopUIViewType : int32_t {
  Buddy = 0,
  Car = 1,
  Talent = 2,
  Shop = 3,
  Setting = 4,
  Map = 5,
  Mission = 6,
  Underground = 7,
  Tower = 8,
  Menu = 9,
  Teammate = 10,
};

}  // namespace game
