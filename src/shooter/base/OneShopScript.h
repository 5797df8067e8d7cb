#pragma once
// The page inside a town shop: the item grid and a detail pane for one entry
// (name and level, damage now and next, three stat bars, picture or gun
// model, an immediate upgrade for coins), and the weapon-shop tutorial's
// press count.
#include <cstdint>
#include <memory>

#include "fx/SpriteChooser.h"
#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shooter/base/AllItemController.h"

namespace game {

class UserWeapon;

class OneShopScript : public platform::Component {
 public:
  inline static platform::Ref<OneShopScript> instance;
  static platform::Ref<OneShopScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<AllItemController> allItemController;
  platform::Ref<platform::Label> Info_Name, Info_Des;
  platform::Ref<platform::SceneObject> Info_Weapon3D;
  platform::Ref<SpriteSwitcher> Info_Weapon2D;
  platform::Ref<platform::Label> Info_Damage_Txt, Info_Damage;
  platform::Ref<platform::Label> Info_Range_Txt, Info_Rate_Txt, Info_Ammo_Txt;
  platform::Ref<platform::Image> Info_Range_Bar, Info_Rate_Bar, Info_Ammo_Bar;
  platform::Ref<platform::SceneObject> Info_Upgrade;
  platform::Ref<platform::Label> Info_UpgradePrice;
  platform::Ref<platform::Label> Info_ItemDes_Txt;
  platform::Ref<platform::SceneObject> Type1, Type2;
  platform::Ref<SpriteChooser> Top_Gun, Top_Medic, Top_Bomb, Top_Coffee, Top_Car;
  platform::Ref<platform::SceneObject> Gun_parent;
  platform::Ref<platform::SceneObject> The3DGun;
  platform::Ref<platform::SceneObject> TheExit;
  platform::Ref<platform::SceneObject> TutorHand;
  std::shared_ptr<UserWeapon> displayWeapon;
  int32_t _tutorStage = 0;
  // Range fields for the editor's bar previews; the page's bars use fixed
  // ranges and never read them.
  float WEAPON_RANGE_MIN = 0;
  float CAR_HAND_MAX = 0;

  void Setup();
  void Setup_Garge();
  void dataInput() {
    if (auto* g = allItemController.get()) g->Setup();
  }
  void PressGunPage() { Page(0); }
  void PressMedicPage() { Page(1); }
  void PressBombPage() { Page(2); }
  void PressCoffeePage() { Page(3); }
  void PressCarPage() { Page(5); }
  void showCurrentIcon(int32_t page);
  void closeAllTop();
  void DisplayWeapon(std::shared_ptr<UserWeapon> w);
  void displayInfo(const UserWeapon& w);
  void make3DGun(const UserWeapon& w);
  void PressUpgrade();
  // False when the coins did not reach the price.
  bool UpgradeWeapon(const std::shared_ptr<UserWeapon>& w);
  void PressExit() { Exit(); }
  void Exit();
  void CheckTutor();
  void SetTutor();
  void PressTutor();
  void FinishTutor();
  void SetTutorHand1(bool on) {
    if (auto* g = allItemController.get()) g->SetTutorHand1(on);
  }
  void SetTutorHand2(bool on) {
    if (auto* h = TutorHand.get()) h->SetActive(on);
  }
  void Opening() {}
  void Closing() {}

 private:
  void Page(int32_t id);
};

}  // namespace game
