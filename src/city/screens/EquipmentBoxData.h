#pragma once
// One cell of the equipment menu's list: an owned gun, mask or bag, or a
// consumable kind on the items tab.
#include <memory>

#include "fx/PressScaleEffect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/UserItemEquipment.h"

namespace game {

class EquipmentBoxData : public platform::Component {
 public:
  // Which buttons show for an item, equipped or not.
  void HasEquip(bool equipped);
  void ViewButton();
  void LevelUpButton();
  void EquipButton();
  // The tutorial's level-up: no price, no coin test.
  void FreeLevelUpButton();
  void FlashLight();
  // The picture of a cell button (its face), if it has one.
  static platform::Image* ButtonImage(const platform::Ref<platform::SceneObject>& button) {
    return button ? button->Get<platform::Image>() : nullptr;
  }

  std::shared_ptr<UserItemEquipment> data;
  platform::Ref<platform::Image> itemFrame;
  platform::Ref<platform::Image> itemIcon;
  platform::Ref<platform::Image> itemIconEffect;
  platform::Ref<platform::Image> starIcon;
  platform::Ref<platform::Label> itemName;
  platform::Ref<platform::Image> itemTypeIcon;
  platform::Ref<platform::Image> typeIcon;
  platform::Ref<platform::Label> itemValueText;
  platform::Ref<platform::Label> itemDescriptionText;
  platform::Ref<platform::Label> itemlevel;
  platform::Ref<platform::Label> itemlevelUpCost;
  platform::Ref<platform::SceneObject> viewButton;
  platform::Ref<platform::SceneObject> levelUpButton;
  platform::Ref<platform::SceneObject> equipButton;
  platform::Ref<platform::SceneObject> viewButton2;
  platform::Ref<platform::SceneObject> maxGroup;
  platform::Ref<platform::SceneObject> centerPoint;
  platform::Ref<platform::Label> viewButton2Text;
  // Whether the cell's view and use buttons take presses.
  bool viewButtonPressable = true;
  bool viewButton2Pressable = true;

 private:
  void AfterLevelUp();
  // The level-up button's press effect (looked up at each use, so a copied
  // cell presses its own button).
  PressScaleEffect* uiClickEffect() const {
    return levelUpButton ? levelUpButton->Get<PressScaleEffect>() : nullptr;
  }
};

}  // namespace game
