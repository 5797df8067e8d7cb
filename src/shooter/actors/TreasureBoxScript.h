#pragma once
// A treasure box on the map. For now what the player's hold bar calls: its
// exit, which hands the box to the player and removes it.
#include "platform/core/Component.h"

namespace game {

class TreasureBoxScript : public platform::Component {
 public:
  bool isOpened = false;
  // Hands itself to the player, switches its collider off, shrinks to
  // nothing in 0.6 seconds and is destroyed.
  void Exit();
};

}  // namespace game
