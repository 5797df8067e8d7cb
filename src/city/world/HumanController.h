#pragma once
// A city battle fighter. For now: its abilities.
#include "city/world/AbilityData.h"
#include "platform/core/Component.h"

namespace game {

class HumanController : public platform::Component {
 public:
  AbilityData abilityData;
};

}  // namespace game
