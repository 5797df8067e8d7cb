#pragma once
// The teammate screen: the car's four seats. For now: the seats' level-up tips.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TeammateViewHandler : public platform::Component {
 public:
  inline static platform::Ref<TeammateViewHandler> instance;

  void OnCreate() override { instance = platform::Ref<TeammateViewHandler>(this); }

  // From tutorial step 15 on: a seat's tip shows while its buddy is below
  // level 100 and the player's coins cover the buddy's next level.
  void CheckEnoughToLevelUpEquipment();

  std::array<platform::Ref<platform::SceneObject>, 4> levelUpTips;
};

}  // namespace game
