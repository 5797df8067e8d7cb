#pragma once
// One floor box of the tower: its floor record, mesh, texts, the shop's
// countdown and collect button, and the floor's walker.
#include <memory>

#include "city/buildings/tower/TowerViewCharacterMoveNodeController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/UserUnlockItem.h"

namespace game {

class TowerBuildingBoxData : public platform::Component {
 public:
  // The floor tap: builds on an empty floor, opens a casino room's game or
  // the room info panel.
  void SelectButton();
  // Collects a money shop's coins and restarts its countdown.
  void ActionButton();

  std::shared_ptr<UserUnlockItem> data;
  platform::Ref<platform::MeshRenderer> mesh;
  // The box's material; the day and night switch gives it its own.
  platform::Ref<platform::MeshRenderer> meshRenderer;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::Image> starImage;
  platform::Ref<platform::SceneObject> selectButton;
  platform::Ref<platform::SceneObject> actionButton;
  platform::Ref<platform::Label> timeText;
  platform::Ref<platform::SceneObject> timeGroup;
  platform::Ref<TowerViewCharacterMoveNodeController> moveNode;
};

}  // namespace game
