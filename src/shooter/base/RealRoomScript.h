#pragma once
// The base room screen laid over the 3D base: the header, each shop's label
// with its running work, the boost timers, the fuel recovery, the shop clock
// and the choice of the base tutorial phase on returning from a stage.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shooter/base/DailyBonusScript.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ShopPages.h"
#include "shooter/base/TobrinSupportScript.h"
#include "shooter/base/TutorScript.h"

namespace game {
class ItemListController;
class DisplayPanelScript;
class CharacterEqScript;
class ShopUpgradeScript;
class WorldMapScript;
class OptionScript;
class SkillPageScript;
}  // namespace game

namespace game {

class RealRoomScript : public platform::Component {
 public:
  static constexpr int32_t kShops = 6;
  static constexpr float kZoomSeconds = 0.8f;
  inline static platform::Ref<RealRoomScript> instance;
  static platform::Ref<RealRoomScript> GetInstance() { return instance; }
  void OnCreate() override;

  // The camera that zooms to a shop; the parent of every page.
  platform::Ref<platform::SceneObject> mainCam;
  platform::Ref<platform::SceneObject> OnTop;
  platform::Ref<TutorScript> tutor;
  platform::Ref<TobrinSupportScript> TobrinSS;
  platform::Ref<DailyBonusScript> DailyBonusS;
  // The whole screen object.
  platform::Ref<platform::SceneObject> page;
  platform::Ref<platform::SceneObject> OverLookUI;

  platform::Ref<platform::Label> Header_Name, Header_Lv, Header_Coin, Header_Gems, Header_Fuel;
  platform::Ref<platform::Image> Header_Exp;

  // Per shop id.
  std::array<platform::Ref<platform::SceneObject>, kShops> ShopUI, ShopUI_Info, ShopUI_BtnGroup, ShopUI_NormalBtn,
      ShopUI_BuildBtn, ShopUI_Btn, ShopInnerUI;
  std::array<platform::Ref<platform::Label>, kShops> ShopUI_Lv, ShopUI_Time;
  std::array<platform::Ref<platform::Image>, kShops> ShopUI_Bar;
  platform::Ref<platform::SceneObject> ShopEquipUI;
  std::vector<platform::Ref<platform::SceneObject>> TutorFinger;
  // Index 0 money, 1 health, 2 damage, 3 speed.
  std::array<platform::Ref<platform::SceneObject>, 4> Coffee_UI;
  std::array<platform::Ref<platform::Label>, 4> Coffee_Timer;

  int32_t ZoomedInId = -1;
  bool isShown = false;
  // How often the stage run's calls arrived.
  int32_t headerCount = 0;
  int32_t tutorChecks = 0;
  int32_t carChecks = 0;

  void Setup();
  void dataInput() { SetupHeader(); }
  void SetupHeader();
  void Switch(bool on) {
    isShown = on;
    if (auto* p = page.get()) p->SetActive(on);
  }
  void TutorCheck();
  void CheckCar();
  void SetUIFinger(int32_t id);

  // The shop clock: one pass over shops 0 to 5, re-armed while any has work.
  void Clock1s();
  bool checkShopTime(int32_t id);
  void checkFinishTime(int32_t id);

  void CheckFuelRecover();
  void OpenCoffeeDisplay();
  void checkCoffee();

  // Enters the shop when it is open (the car shop from floor 5, a lit shop).
  bool PressShop(int32_t id);
  void PressShopProduce(int32_t id);
  void PressEquip();
  void PressShopInUIExit();
  void PressBigExit();
  void PressShopUpgrade(int32_t id);
  void PressShopComplete(int32_t id);
  void PressShopCancel(int32_t id);
  void PressWorld();
  void PressOption();
  // The stage world has no town map screen, whose tab opens the skill tree:
  // the room opens it itself, on its general page.
  void PressSkill();
  // Opens or closes a shop's inner UI through its own member; other ids do nothing.
  void switchInnerShop(int32_t id, bool open);
  void openGunShopUI() { OpenShopUI(0); }
  void closeGunShopUI() { CloseShopUI(0); }
  void openMedShopUI() { OpenShopUI(1); }
  void closeMedShopUI() { CloseShopUI(1); }
  void openBombShopUI() { OpenShopUI(2); }
  void closeBombShopUI() { CloseShopUI(2); }
  void openCoffeeShopUI() { OpenShopUI(3); }
  void closeCoffeeShopUI() { CloseShopUI(3); }
  void openTopShopUI() { OpenShopUI(4); }
  void closeTopShopUI() { CloseShopUI(4); }
  void openCarShopUI() { OpenShopUI(5); }
  void closeCarShopUI() { CloseShopUI(5); }
  // Kept empty: the helicopter has no shop of its own.
  void openHeliShopUI() {}
  void closeHeliShopUI() {}
  void zoomToCharacter(int32_t id);
  void zoomOutCharacter();
  void SetupUI() {}
  void setPos_UI() {}

  // Destroys the item list page, the detail panel and the equipment page.
  void ExitEqPage();

  // Opens the coin and fuel shop on page id (2: fuel).
  void PressAddRes(int32_t id);
  // The page the last PressAddRes asked for, -1 before any.
  int32_t addResPage = -1;

  // Pages this screen made and still holds: each a copy of its template
  // under OnTop, made when first needed.
  platform::Ref<ItemListController> itemListController;
  platform::Ref<DisplayPanelScript> displayPanelScript;
  platform::Ref<CharacterEqScript> characterEqScript;
  platform::Ref<ShopUpgradeScript> shopUpgradeScript;
  platform::Ref<WorldMapScript> worldMapScript;
  platform::Ref<IAPShopScript> iAPShopScript;
  platform::Ref<OptionScript> optionScript;
  platform::Ref<SkillPageScript> skillPageScript;
  void KillOption();
  void KillSkillPage();
  void KillShopUpgradePage();
  void KillWorldMapPage();
  void KillIAPShop();

 private:
  // The inner UI of shop 0 to 5.
  void OpenShopUI(int32_t id);
  void CloseShopUI(int32_t id);
  template <class T>
  static void Kill(platform::Ref<T>& page) { ShopPages::Kill(page); }
  template <class T>
  T* PageOf(platform::Ref<T>& field, const char* path, bool keepPosition = false) {
    return ShopPages::Open(field, path, OnTop.get(), "RealRoomScript", keepPosition);
  }
  static void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (auto* p = o.get()) p->SetActive(on);
  }
};

}  // namespace game
