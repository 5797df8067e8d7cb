#pragma once
// A fighter's gun: the key of its gun in the city's gun table (for the player,
// the type of the equipped gun). Set by the fighter's set-up and weapon
// refresh, read by its firing code.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

class EquipmentData : public platform::Component {
 public:
  int32_t weaponIndex = 0;
};

}  // namespace game
