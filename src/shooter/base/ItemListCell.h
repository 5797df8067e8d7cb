#pragma once
// One entry of the weapon item list: icon, name with its level, and by the
// list's menu the upgrade line, the blueprint count, the lock or the price.
#include <cstdint>
#include <memory>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class ItemListController;
class UserWeapon;

class ItemListCell : public platform::Component {
 public:
  void OnCreate() override { closeAllUI(); }

  platform::Ref<ItemListController> controller;
  platform::Ref<SpriteChooser> bg;
  platform::Ref<platform::Image> Icon;
  platform::Ref<platform::Label> Name;
  platform::Ref<platform::SceneObject> Upgrade;
  platform::Ref<platform::SceneObject> Tick;
  platform::Ref<platform::Label> Amount;
  // Price and lock texts sit in rows of their own: the rows are what shows.
  platform::Ref<platform::Label> Cost, GemCost, LockRoom;
  platform::Ref<platform::Label> Blue;
  platform::Ref<platform::SceneObject> Selected_UI;
  int32_t dataIndex_x = 0;
  std::shared_ptr<UserWeapon> userWeapon;

  void init() { closeAllUI(); }
  void Setup(std::shared_ptr<UserWeapon> w, int32_t index);
  void dataInput(const UserWeapon& w);
  void PressTheIcon();
  void Selected();
  void DeSelected();
  void LightTheIcon();
  bool CheckCasheWeapon(const UserWeapon& w) const;
  void SetTick();
  void OutTick();
  void CheckTick(const UserWeapon& w);

 private:
  void closeAllUI();
  void closeAllUI_sub();
  void LockOrPrice(const UserWeapon& w);
};

}  // namespace game
