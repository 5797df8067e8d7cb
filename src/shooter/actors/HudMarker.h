#pragma once
// Where a HUD marker over a world point goes: the 1334 x 750 reference frame
// centred on the screen, or parked at (0, 2000, 0) when the point lies
// behind the player's camera (or there is none).
#include "platform/base/Vec3.h"

namespace game {

struct HudMarker {
  static constexpr platform::Vec3 kParked{0, 2000, 0};
  static platform::Vec3 Position(platform::Vec3 world);
};

}  // namespace game
