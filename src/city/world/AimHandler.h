#pragma once
// The HUD's aim marker: the enemy the player aimed at by tapping it. Player
// side fighters and talents read `target` first.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class HumanController;

class AimHandler : public platform::Component {
 public:
  inline static platform::Ref<AimHandler> instance;
  void OnCreate() override { instance = platform::Ref<AimHandler>(this); }

  platform::Ref<HumanController> target;
};

}  // namespace game
