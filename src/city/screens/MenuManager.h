#pragma once
// The city equipment menu. For now: the level-up tips of the equipped items.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace game {

class MenuManager : public platform::Component {
 public:
  inline static platform::Ref<MenuManager> instance;

  void OnCreate() override { instance = platform::Ref<MenuManager>(this); }

  // A tip shows while the equipped item is below its highest level and the
  // player's coins cover its next level: the gun always, the mask from
  // tutorial step 9, the bag from step 11.
  void CheckEnoughToLevelUpEquipment();

  platform::Ref<platform::SceneObject> gunLevelUpTips;
  platform::Ref<platform::SceneObject> maskLevelUpTips;
  platform::Ref<platform::SceneObject> bagLevelUpTips;
};

}  // namespace game
