#pragma once
// The stage scene's revive offer: when the player of a world-map stage, a
// challenge or the arena is down to his last hit points (seated, the car's
// last shield), the HUD's revive offer opens (the game pauses until one of
// its controls is pressed), as long as the run allows a revive (none for
// ten minutes after a revive or a refusal). Not in the base room's tutorial
// stage nor in a town mission. An offer still open when the stage has
// ended is closed. Placed on the shooter root.
#include "platform/core/Component.h"

namespace content {

class ReviveOffer : public platform::Component {
 public:
  // Of the most hit points (or shield): the offer opens at or below this.
  static constexpr float kNearDeath = 0.15f;

  void OnUpdate() override;
  // Whether the offer is due now (the player alive and near death in a run
  // that allows it, the offer not open yet).
  static bool Due();
};

}  // namespace content
