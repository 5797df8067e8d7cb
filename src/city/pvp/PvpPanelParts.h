#pragma once
// The small steps the capture panels and the leaderboards share: the punch
// on opening, the spinner, the own card's icon.
#include <cstdint>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

struct PvpPanelParts {
  // Cancels the object's tweens, scale 1, one punch of the scale.
  static void Punch(platform::SceneObject& target, float strength, float seconds);
  static void StartSpinner(platform::Image& image);
  static void StopSpinner(platform::Image& image);
  static int32_t OwnIcon();
  static void SetOwnIcon(int32_t icon);
};

}  // namespace game
