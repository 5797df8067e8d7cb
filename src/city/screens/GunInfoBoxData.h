#pragma once
// One row of the gun information popup: a gun class with its figures.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class GunInfoBoxData : public platform::Component {
 public:
  platform::Ref<platform::Image> gunImage;
  platform::Ref<platform::Label> gunNameText;
  platform::Ref<platform::Label> damageText;
  platform::Ref<platform::Label> speedText;
  platform::Ref<platform::Label> recommendText;
  platform::Ref<platform::Label> bulletText;
  platform::Ref<platform::Label> targetText;
};

}  // namespace game
