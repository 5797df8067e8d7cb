#pragma once
// The cell of the effect manager's count-up boxes: its rectangle, icon,
// number text and travel component, all set in the template.
#include "fx/BendingTravelAnimation.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/UiRect.h"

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
