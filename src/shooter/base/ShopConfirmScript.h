#pragma once
// The popup that finishes a shop's running upgrade for gems (mode 0) or
// cancels it with a refund of the share already passed (mode 1); its price
// or refund is rewritten every second while it is open.
#include <cstdint>

#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class ShopConfirmScript : public platform::Component {
 public:
  inline static platform::Ref<ShopConfirmScript> instance;
  static platform::Ref<ShopConfirmScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<platform::Label> Title, Des, ReturnCoin, NeedGem;
  platform::Ref<SpriteSwitcher> Shop_Icon;
  platform::Ref<platform::SceneObject> ConfirmBtn, CancelBtn;
  int32_t shopId = 0;
  int32_t mode = 1;

  void Setup_Upgrade(int32_t id) { Fill(id, 0); }
  void Setup_Cancel(int32_t id) { Fill(id, 1); }
  void PressConfirm();
  void PressCancel();
  void PressExit() { Closing(); }
  void Closing();
  void Timer1s();

 private:
  void Fill(int32_t id, int32_t newMode);
};

}  // namespace game
