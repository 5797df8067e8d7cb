#pragma once
// The camera anchors of the player's car, and the touch area's handlers that
// drive the player's fighter directly.
#include "city/world/HumanController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class CameraTPS : public platform::Component {
 public:
  void PressTheScreen() {
    if (auto* p = playerCon.get()) p->CallToShoot();
  }
  void ScreenPointerDown() {
    if (auto* p = playerCon.get()) p->ScreenDown();
  }
  void ScreenPointerUp() {
    if (auto* p = playerCon.get()) p->ScreenUp();
  }

  platform::Ref<platform::SceneObject> Player;
  platform::Ref<platform::SceneObject> Camera_3DCar;
  platform::Ref<platform::SceneObject> Car_player;
  platform::Ref<platform::SceneObject> Cam_pos;
  platform::Ref<platform::SceneObject> Cam_pos_old;
  platform::Ref<platform::SceneObject> Cam_pos_car;
  platform::Ref<HumanController> playerCon;
};

}  // namespace game
