#pragma once
// The cell of the effect manager's count-up boxes: its rectangle, icon,
// number text and travel component, all set in the template.
#include "fx/BendingTravelAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class TextEffectBoxData : public platform::Component {
 public:
  platform::Ref<platform::UiRect> rect;
  platform::Ref<platform::Image> image;
  platform::Ref<platform::Label> text;
  platform::Ref<BendingTravelAnimation> travelAnimation;

  static constexpr int32_t kFontSize = 24;

  // Icon shown, scale 1, font size 24.
  void Reset();
};

}  // namespace game
