#pragma once
// The town's page hub: the shop counter's page (weapons or the garage) and
// the base room's other pages, made on demand under the hub and destroyed
// again on close.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class CharacterEqScript;
class DisplayPanelScript;
class IAPShopScript;
class ItemListController;
class OneShopScript;
class OptionScript;
class ShopUpgradeScript;
class UserShop;
class UserWeapon;
class WorldMapScript;

class NewShopUIScript : public platform::Component {
 public:
  inline static platform::Ref<NewShopUIScript> instance;
  static platform::Ref<NewShopUIScript> GetInstance() { return instance; }
  void OnCreate() override;

  // The town shop page.
  void OpenOneShop();
  void OpenOneShop_Car();
  void CloseOneShop() { KillOneShop(); }
  // A base-style shop: the item list on the menu, its first entry in the
  // detail panel, and the exit cover.
  void OpenShop(int32_t id);
  void OpenWeaponShop() { OpenShop(0); }
  void OpenMedhicineShop() { OpenShop(1); }
  void OpenBombShop() { OpenShop(2); }
  void OpenCoffeeShop() { OpenShop(3); }
  void CloseShop();

  void CallCharacterEquipPage();
  void killCharacterEquipPage();
  void ExitEqPage();
  void CallShopUpgradePage(std::shared_ptr<UserShop> shop);
  void KillShopUpgradePage();
  void CallWorldMapPage();
  void KillWorldMapPage();
  void CallIAPShop(int32_t page);
  void KillIAPShop();
  void CallOption();
  void KillOption();
  void callItemList(int32_t menu);
  void killItemList();
  void CallDisplayPanel(int32_t menu, std::shared_ptr<UserWeapon> item);
  void killDisplayPanel();
  void CallOneShop();
  void CallOneShop_Car();
  void KillOneShop();

  void PressExitShop();
  void PressExitBeta();
  void dataInput() {}

  platform::Ref<platform::SceneObject> ExitCover;
  platform::Ref<platform::SceneObject> BetaBoard;
  platform::Ref<platform::SceneObject> OnTop;
  platform::Ref<ItemListController> itemListController;
  platform::Ref<DisplayPanelScript> displayPanelScript;
  platform::Ref<CharacterEqScript> characterEqScript;
  platform::Ref<ShopUpgradeScript> shopUpgradeScript;
  platform::Ref<WorldMapScript> worldMapScript;
  platform::Ref<IAPShopScript> iAPShopScript;
  platform::Ref<OptionScript> optionScript;
  platform::Ref<OneShopScript> oneShop;
};

}  // namespace game
