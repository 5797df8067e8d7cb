#pragma once
// The developers' test scene opens in the test room: once the scene's start
// has run (which switches the stage HUD and the player's camera on), the HUD
// and the camera go off and the room switches on with its cover fading out.
// Placed on the shooter root in place of the base room's opening.
#include "platform/core/Component.h"

namespace content {

class TestRoomOpening : public platform::Component {
 public:
  void OnStart() override;

 private:
  void Open();
};

}  // namespace content
