#pragma once
// The teammate screen: the car's four seats. For now: the seats' level-up tips.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "profile/ProfileNotices.h"

namespace game {

class TeammateViewHandler : public platform::Component {
 public:
  inline static platform::Ref<TeammateViewHandler> instance;

  void OnCreate() override {
    instance = platform::Ref<TeammateViewHandler>(this);
    ProfileNotices::coinsChanged.Subscribe(*this, [this] {
      if (instance.get() == this) CheckEnoughToLevelUpEquipment();
    });
  }

  // From tutorial step 15 on: a seat's tip shows while its buddy is below
  // level 100 and the player's coins cover the buddy's next level.
  void CheckEnoughToLevelUpEquipment();

  std::array<platform::Ref<platform::SceneObject>, 4> levelUpTips;
};

}  // namespace game
