#pragma once
// The city equipment menu: the player's guns, masks and bags and the
// consumable items, one tab at a time, with level-ups, equipping and
// potions; and the level-up and new-item tips on its tabs and HUD button.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "city/screens/EquipmentBoxData.h"
#include "city/screens/MenuViewDetailBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "profile/ProfileNotices.h"
#include "profile/UserItemEquipment.h"
#include "rules/Formula.h"
#include "rules/RulesNotices.h"

namespace game {

class MenuManager : public platform::Component {
 public:
  static constexpr float kFrameHeight = 500;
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
  void OnStart() override { CheckEnoughToLevelUpEquipment(); }

  bool isOpen() const { return group && group->activeSelf(); }
  void OpenMenuButton();
  void CloseMenuButton();
  // Tabs: 0 guns, 1 masks (from tutorial step 7), 2 bags (from step 10), 3 items.
  void SwitchViewButton(int32_t view);
  void RefreshScrollRect();
  // An equipped item's tab shows its mark while the item is below its cap
  // and affordable, unless it is the current tab or was shown since the
  // menu last closed: the gun always, the mask from tutorial step 9, the
  // bag from step 11. The HUD tip shows while the menu is closed.
  void CheckEnoughToLevelUpEquipment();
  void RefreshCurrentViewButton();
  // Shows the menu button's new-item tip and the tip of that tab when the tab has one.
  void SetupNewItemTips(int32_t tab);
  void SetupNewItemTips(EquipmentType type) { SetupNewItemTips(static_cast<int32_t>(type)); }
  void DisableNewTipsButton();
  std::shared_ptr<IntMap<UserItemEquipment>> localItem() const;
  std::shared_ptr<UserItemEquipment> GetCurrentItem() const;
  // Shown cells.
  std::vector<EquipmentBoxData*> ShownBoxes() const;

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  int32_t currentView = 0;
  platform::Ref<platform::SceneObject> scrollRectOption;
  std::vector<platform::Ref<EquipmentBoxData>> boxes;
  std::array<platform::Ref<platform::SceneObject>, 3> viewLevelUpTips;
  std::vector<platform::Ref<platform::SceneObject>> viewNewTips;
  platform::Ref<platform::SceneObject> levelUpTip;
  platform::Ref<platform::SceneObject> newTip;
  std::array<platform::Ref<platform::Image>, 4> viewButtons;
  std::array<platform::Ref<platform::UiGroup>, 4> viewButtonGroups;
  std::array<bool, 3> disableLevelUpTips{};
  platform::Ref<MenuViewDetailBoxData> detailBox;
  platform::Ref<platform::SceneObject> closeButton;

 private:
  void SetFrameHeight(float h);
  void FillEquipment(EquipmentBoxData& box, const std::shared_ptr<UserItemEquipment>& item);
  void FillItem(EquipmentBoxData& box, int32_t kind);
};

}  // namespace game
