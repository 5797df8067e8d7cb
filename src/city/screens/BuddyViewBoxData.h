#pragma once
// One box of the buddy screen's carousel; the scene draws its fields.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/BuddyDatabase.h"

namespace game {

class BuddyViewBoxData : public platform::Component {
 public:
  // A tap: the carousel centres this box's buddy and the panel shows it.
  void SelectButton();

  std::shared_ptr<BuddyDatabase> data;
  platform::Ref<platform::Image> buddyIcon;
  platform::Ref<platform::SceneObject> blockGroup;
  platform::Ref<platform::SceneObject> hasNotGroup;
  platform::Ref<platform::Label> lockLevelText;
  platform::Ref<platform::SceneObject> selectedPosition;
};

}  // namespace game
