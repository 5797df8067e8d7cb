/*
 * Plain holder of the widget references for one ladder box; it has no logic, and
 * DailyRewardViewHandler fills it in.
 */
#pragma once
// One step of the daily reward ladder.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class DailyRewardBoxData : public platform::Component {
 public:
  platform::Ref<platform::Image> titleImage;
  platform::Ref<platform::Label> dayText;
  platform::Ref<platform::SceneObject> uiValueGroup;
  // Shown for reward types 0 to 2; types 3 to 8 use the item group instead.
  platform::Ref<platform::Image> valueIcon;
  platform::Ref<platform::Label> valueText;
  platform::Ref<platform::SceneObject> uiItemGroup;
  platform::Ref<platform::Image> itemIcon;
  platform::Ref<platform::Image> itemStarsIcon;
  platform::Ref<platform::SceneObject> gotGroup;
  platform::Ref<platform::SceneObject> tickIcon;
};

}  // namespace game
