#pragma once
// One slot of the defender team panel (also the boss's box).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class CaptureViewTeamBoxData : public platform::Component {
 public:
  // Opens the defender selector; which slot was pressed does not matter.
  void SelectButton();

  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::SceneObject> levelGroup;
  platform::Ref<platform::Label> levelText;
  int32_t modelId = -1;
  platform::Ref<platform::SceneObject> modelGroup;
  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::SceneObject> selectButton;
};

}  // namespace game
