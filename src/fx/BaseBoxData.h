#pragma once
// A box of the city UI: up to four images, two texts and a fade group; each
// screen says what each one shows.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace game {

class BaseBoxData : public platform::Component {
 public:
  platform::Ref<platform::Image> baseImage;
  platform::Ref<platform::Image> baseImage_2;
  platform::Ref<platform::Image> baseImage_3;
  platform::Ref<platform::Image> baseImage_4;
  platform::Ref<platform::Label> baseText;
  platform::Ref<platform::Label> baseText_2;
  platform::Ref<platform::UiGroup> canavsGroup;
  platform::Ref<platform::UiRect> rect;
  int32_t baseIndex = 0;
  // An outline effect switched on and off with the box; may be absent.
  platform::Ref<platform::Component> baseBetterOutline;
};

}  // namespace game
