#pragma once
// Plays the game as a player would, through the input system. The cover part
// is common to both worlds: it waits a moment on the cover, taps the start
// button where it shows on screen and notes when "Game" runs; from then on
// the chosen world's player (if any) plays each frame. Used by the runner
// and the start-up benchmark.
#include <memory>
#include <string>

#include "PlayerInput.h"
#include "WorldPlayer.h"

namespace content {

// The cover's start button, by object path.
inline constexpr const char* kStartButtonPath = "CoverCanvas/StartButton";

class ScriptedPlayer {
 public:
  // Seconds of game time the player looks at the cover before tapping.
  explicit ScriptedPlayer(double lookSeconds = 0.5, std::unique_ptr<WorldPlayer> world = nullptr);

  // Call once per frame before stepping: the tap when it is due, then the
  // world's moves once "Game" runs.
  void BeforeFrame();
  // After each frame: notes when "Game" came up, then the world's turn.
  void AfterFrame();
  bool tapped() const { return tapped_; }
  bool inGame() const;
  // Game time at which "Game" was first seen running (-1 before).
  double gameStartedAt() const { return gameStartedAt_; }
  // The world's goal is reached.
  bool done() const { return world_ && gameStartedAt_ >= 0 && world_->done(); }
  WorldPlayer* world() const { return world_.get(); }

 private:
  double lookSeconds_;
  std::unique_ptr<WorldPlayer> world_;
  bool tapped_ = false;
  double gameStartedAt_ = -1.0;
};

}  // namespace content
