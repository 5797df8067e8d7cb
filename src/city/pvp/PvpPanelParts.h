#pragma once
// The small steps the capture panels and the leaderboards share: the punch
// on opening, the spinner, the own card's icon.
#include <cstdint>
#include <string_view>

#include "platform/core/Ref.h"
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
  // A copy of "Prefabs/Character/Enemy/defender_<id>" under the parent, at
  // rest, on the named layer; null when the template is missing.
  static platform::Ref<platform::SceneObject> DefenderModel(int32_t id, platform::SceneObject* parent,
                                                            std::string_view layer);
};

}  // namespace game
