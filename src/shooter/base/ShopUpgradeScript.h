#pragma once
// The popup that starts a base shop's own upgrade: the level it reaches, the
// items the next level brings, the price and the time.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class UserShop;

class ShopUpgradeScript : public platform::Component {
 public:
  platform::Ref<platform::Label> Header_txt, Cost_Coin, Cost_Time;
  // A hidden box template and the parent of the boxes made from it.
  platform::Ref<platform::SceneObject> newItem, newItem_List;
  std::vector<platform::Ref<platform::SceneObject>> box_List;
  std::shared_ptr<UserShop> userShop;

  void Setup(std::shared_ptr<UserShop> shop);
  // Starts the upgrade when the player can pay; the popup then closes.
  void Upgrade();
  void PressExit() { Closing(); }
  void Closing();
  void Opening() {}
};

}  // namespace game
