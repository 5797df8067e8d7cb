/*
 * Holds the widgets of one leaderboard row, used both for the listed players and for the player's
 * own row, with no logic of its own.
 */
#pragma once
// One row of the capture leaderboard.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class CaptureViewRankBoxData : public platform::Component {
 public:
  // Player id of the row last filled in, by which a changed icon finds its row.
  int64_t id = 0;
  platform::Ref<platform::Image> frame;
  platform::Ref<platform::Label> rankText;
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::SceneObject> attackerGroup;
  platform::Ref<platform::Label> attackText;
  platform::Ref<platform::SceneObject> defenderGroup;
  std::array<platform::Ref<platform::Image>, 4> defenderIcons;
  platform::Ref<platform::Label> dpText;
};

}  // namespace game
