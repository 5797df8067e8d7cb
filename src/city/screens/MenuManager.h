#pragma once
// The city equipment menu. For now: the level-up tips of the equipped items
// and the new-item tips.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "rules/Formula.h"
#include "profile/ProfileNotices.h"
#include "rules/RulesNotices.h"

namespace game {

class MenuManager : public platform::Component {
 public:
  inline static platform::Ref<MenuManager> instance;

  void OnCreate() override {
    instance = platform::Ref<MenuManager>(this);
    ProfileNotices::coinsChanged.Subscribe(*this, [this] {
      if (instance.get() == this) CheckEnoughToLevelUpEquipment();
    });
    RulesNotices::newItem.Subscribe(*this, [this](EquipmentType type) {
      if (instance.get() == this) SetupNewItemTips(type);
    });
  }

  // A tip shows while the equipped item is below its highest level and the
  // player's coins cover its next level: the gun always, the mask from
  // tutorial step 9, the bag from step 11.
  void CheckEnoughToLevelUpEquipment();

  // Rebuilds the item list of the open tab. The list comes with the menu
  // screen; until then there is nothing to rebuild.
  // Shows the menu button's new-item tip and the tip of that tab (tabs are
  // EquipmentType values) when the tab has one.
  void SetupNewItemTips(int32_t tab);
  void SetupNewItemTips(EquipmentType type) { SetupNewItemTips(static_cast<int32_t>(type)); }

  platform::Ref<platform::SceneObject> newTip;
  std::vector<platform::Ref<platform::SceneObject>> viewNewTips;

  platform::Ref<platform::SceneObject> gunLevelUpTips;
  platform::Ref<platform::SceneObject> maskLevelUpTips;
  platform::Ref<platform::SceneObject> bagLevelUpTips;
};

}  // namespace game
