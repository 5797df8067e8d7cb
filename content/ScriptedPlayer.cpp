/*
 * Taps through the cover scene, then gives the world player its turns around each frame in the
 * game scene; gameStartedAt_, set once in AfterFrame, separates the two phases.
 */
#include "ScriptedPlayer.h"

#include "ContentRegistry.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"

namespace content {

ScriptedPlayer::ScriptedPlayer(double lookSeconds, std::unique_ptr<WorldPlayer> world)
    : lookSeconds_(lookSeconds), world_(std::move(world)) {}

void ScriptedPlayer::BeforeFrame() {
  if (gameStartedAt_ >= 0) {
    if (world_ && inGame()) world_->BeforeFrame();
    return;
  }
  if (tapped_ || platform::Time::unscaledNowPrecise < lookSeconds_) return;
  if (platform::Scenes::activeSceneName() != kCoverScene) return;
  // A press that could not be sent leaves tapped_ false, so the next frame tries again.
  tapped_ = PlayerInput::PressButton(kStartButtonPath);
}

bool ScriptedPlayer::inGame() const { return platform::Scenes::activeSceneName() == kGameScene; }

void ScriptedPlayer::AfterFrame() {
  if (gameStartedAt_ < 0) {
    if (inGame()) gameStartedAt_ = platform::Time::unscaledNowPrecise;
    return;
  }
  if (world_ && inGame()) world_->AfterFrame();
}

}  // namespace content
