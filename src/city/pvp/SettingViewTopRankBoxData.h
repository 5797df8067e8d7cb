#pragma once
// One row of a leaderboard of the settings screen.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class SettingViewTopRankBoxData : public platform::Component {
 public:
  int64_t id = 0;
  platform::Ref<platform::Image> frame;
  platform::Ref<platform::Label> rankText;
  platform::Ref<platform::Image> IconImage;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> valueText;
};

}  // namespace game
