#pragma once
// Plays the cover as a player would, through the input system: waits a
// moment on the cover, taps the start button where it shows on screen, and
// reports when "Game" runs. Used by the runner and the start-up benchmark.
#include <string>

namespace content {

class ScriptedPlayer {
 public:
  // Seconds of game time the player looks at the cover before tapping.
  explicit ScriptedPlayer(double lookSeconds = 0.5) : lookSeconds_(lookSeconds) {}

  // Call once per frame before stepping; injects the tap when it is due.
  void BeforeFrame();
  bool tapped() const { return tapped_; }
  bool inGame() const;
  // Game time at which "Game" was first seen running (-1 before).
  double gameStartedAt() const { return gameStartedAt_; }
  // After each frame: notes when "Game" came up.
  void AfterFrame();

 private:
  double lookSeconds_;
  bool tapped_ = false;
  double gameStartedAt_ = -1.0;
};

}  // namespace content
