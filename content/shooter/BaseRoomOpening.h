#pragma once
// The stage world opens in the base room: once the scene's start has run,
// the room's set-up (header, shop clock, boosts, fuel recovery) and its
// screen on. Its tutorial is checked on the first way back from a stage.
// Placed on the shooter root for the stage world; the town's start, which
// leaves the tutorials' forcing off, takes the scene to the town instead.
#include "platform/core/Component.h"

namespace content {

class BaseRoomOpening : public platform::Component {
 public:
  void OnStart() override;

 private:
  void Open();
};

}  // namespace content
