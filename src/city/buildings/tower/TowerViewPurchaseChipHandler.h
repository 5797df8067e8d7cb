#pragma once
// The chip purchase panel of the tower: its buttons are bound in the scene.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TowerViewPurchaseChipHandler : public platform::Component {
 public:
  void StartButton();
  void CloseButton();

  platform::Ref<platform::SceneObject> group;
};

}  // namespace game
