#pragma once
// Sends the player's scores once when the city world comes up: the four
// leaderboards and the capture board, so that other players find the
// player's standing without the player opening a board first.
#include "platform/core/Component.h"

namespace content {

class LoginRanking : public platform::Component {
 public:
  void OnStart() override;
};

}  // namespace content
