#pragma once
// The panel beside a shop's item list: one item with its stats, the buttons
// to unlock it, queue an upgrade or a production, skip the running job and buy
// coffee, and the shop's job queue with the time left, redrawn every second.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class UserShop;
class UserWeapon;

class DisplayPanelScript : public platform::Component {
 public:
  inline static platform::Ref<DisplayPanelScript> instance;
  static platform::Ref<DisplayPanelScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  // The shop id (0 to 5), or -1 on the equipment page.
  int32_t menuId = -1;
  std::shared_ptr<UserShop> userShop;
  std::shared_ptr<UserWeapon> userWeapon;

  platform::Ref<SpriteSwitcher> BigIcon;
  platform::Ref<platform::Label> Name;
  platform::Ref<platform::SceneObject> Quantity_UI;
  platform::Ref<platform::Label> Quantity_Amount;
  std::vector<platform::Ref<platform::SceneObject>> TutorFinger;

  platform::Ref<platform::SceneObject> weapon_UI, weapon_UI_nextLv;
  platform::Ref<platform::Label> weapon_Damage, weapon_NextDamage;
  platform::Ref<platform::Image> weapon_Range, weapon_Rate, weapon_Ammo;
  platform::Ref<platform::SceneObject> bomb_UI, bomb_UI_nextLv;
  platform::Ref<platform::Label> bomb_Damage, bomb_Des, bomb_NextDamage;
  platform::Ref<platform::Image> bomb_Range;
  platform::Ref<platform::SceneObject> med_UI, med_UI_nextLv;
  platform::Ref<platform::Label> med_Damage, med_Des, med_NextDamage;
  platform::Ref<platform::SceneObject> coffee_UI;
  platform::Ref<platform::Label> coffee_Des;
  platform::Ref<platform::SceneObject> car_UI, car_Purchase_UI, car_Upgrade_UI;
  platform::Ref<platform::Label> car_Shield_Txt, car_Shield_NowTxt, car_Shield_NextTxt, car_Des;

  platform::Ref<platform::SceneObject> upgrade_UI;
  platform::Ref<platform::Label> upgrade_Cost, upgrade_Time;
  platform::Ref<platform::SceneObject> purchase_UI;
  platform::Ref<platform::Label> purchase_Cost;
  // Sprite 0 coin, 1 gem.
  platform::Ref<platform::Image> purchase_CurrencyIcon;
  std::vector<std::shared_ptr<platform::Sprite>> purchase_CurrencySprites;
  int32_t purchaseCurrency = 0;
  platform::Ref<platform::SceneObject> upgradeAndProduce_UI, upgradeAndProduce_Upgrade_UI, upgradeAndProduce_Produce_UI;
  platform::Ref<platform::Label> upgradeAndProduce_Upgrade_Cost, upgradeAndProduce_Upgrade_Time,
      upgradeAndProduce_Produce_Cost, upgradeAndProduce_Produce_Time;
  platform::Ref<platform::SceneObject> combine_UI;

  platform::Ref<platform::SceneObject> progress_UI;
  std::array<platform::Ref<SpriteSwitcher>, 4> progress_Icon;
  std::array<platform::Ref<platform::Label>, 4> progress_Time;
  platform::Ref<platform::SceneObject> progress_Skip;
  platform::Ref<platform::Label> progress_SkipCost;

  void Setup(int32_t id, std::shared_ptr<UserWeapon> item);
  void Setup(std::shared_ptr<UserWeapon> item);
  void Refresh();
  void SetUIFinger(int32_t id);
  void dataInput(std::shared_ptr<UserWeapon> item);

  void PressUpgrade();
  void PressProduce();
  void PressSkipBuilding();
  void PressPurchase();
  void PressCombine();
  static void DrinkCoffee(const UserWeapon& item);
  // The produce part alone, and the combine area; no area draws them (blueprints
  // are never combined).
  void setProdOnlyUpUI();
  void setCombineUI();
  void SecondFunction();

 private:
  void HideLowerAreas();
  bool OffersBuying() const;
  void ShowPurchase();
  void ShowUpgrade();
  void ShowUpgradeAndProduce();
  void DrawGun();
  void DrawBomb();
  void DrawMedicine();
  void DrawCoffee();
  void DrawCar();
  void AfterButton();
};

}  // namespace game
