// The stage player's looks at pages it passes anyway: the cloud buttons of
// the options page.
#include "ShooterPlayer.h"

#include "platform/core/SceneObject.h"

namespace content {

platform::SceneObject* ShooterPlayer::CloudButton(platform::SceneObject* page, OptionTap tap) {
  return Child(page, tap == OptionTap::Upload ? "Panel/SaveBtn" : "Panel/LoadBtn");
}

bool ShooterPlayer::CloudPressed() const {
  // Neither button changes what the page shows (no cloud answers here): the
  // press is done once its tap has had time to land and be let go.
  constexpr double kCloudLook = 0.25;
  return optionSent_ && Now() - optionSince_ >= kCloudLook;
}

}  // namespace content
