#pragma once
// The town's shop screens. For now what the player's shop visits call:
// opening the weapon or the car shop and closing the screen.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class NewShopUIScript : public platform::Component {
 public:
  inline static platform::Ref<NewShopUIScript> instance;
  static platform::Ref<NewShopUIScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  enum class Page { None, Weapons, Cars };
  Page open = Page::None;
  platform::Ref<platform::SceneObject> screen;

  void OpenOneShop() { Open(Page::Weapons); }
  void OpenOneShop_Car() { Open(Page::Cars); }
  void CloseOneShop() {
    open = Page::None;
    if (auto* s = screen.get()) s->SetActive(false);
  }

 private:
  void Open(Page p) {
    open = p;
    if (auto* s = screen.get()) s->SetActive(true);
  }
};

}  // namespace game
