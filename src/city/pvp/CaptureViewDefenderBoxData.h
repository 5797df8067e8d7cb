#pragma once
// One defender of the roster list.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class UserUnlockItem;

class CaptureViewDefenderBoxData : public platform::Component {
 public:
  // Shows this defender in the roster's detail box.
  void SelectButton();

  std::shared_ptr<UserUnlockItem> data;
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::SceneObject> selectButton;
  platform::Ref<platform::SceneObject> infoGroup;
  platform::Ref<platform::SceneObject> lockedGroup;
  platform::Ref<platform::SceneObject> selectedLayer;
};

}  // namespace game
