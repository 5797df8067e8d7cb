/*
 * Opens and closes the town's pages, each kept in a reference slot of its own. An opening method
 * gives its slot, a template path and OnTop to ShopPages::Open and runs Setup only if a page comes
 * back; the closing method gives the same slot to ShopPages::Kill. OnCreate has to run first,
 * since it sets the OnTop that pages are opened with.
 */
#include "shooter/base/NewShopUIScript.h"

#include "data/ResourcePaths.h"
#include "shooter/base/CharacterEqScript.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/base/ShopPages.h"
#include "shooter/base/ShopUpgradeScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/worldmap/OptionScript.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {

namespace {
constexpr const char* kHub = "NewShopUIScript";
void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}
}  // namespace

void NewShopUIScript::OnCreate() {
  instance = *this;
  // The hub's own object serves as the parent for its pages.
  OnTop = object();
  Show(ExitCover, false);
}

void NewShopUIScript::OpenOneShop() { CallOneShop(); }
void NewShopUIScript::OpenOneShop_Car() { CallOneShop_Car(); }

void NewShopUIScript::CallOneShop() {
  if (auto* page = ShopPages::Open(oneShop, ResourcePaths::kOneShopTemplate, OnTop.get(), kHub)) page->Setup();
}

// The garage shares the oneShop slot and template with the weapon counter; only the setup call
// differs, so KillOneShop closes either one.
void NewShopUIScript::CallOneShop_Car() {
  if (auto* page = ShopPages::Open(oneShop, ResourcePaths::kOneShopTemplate, OnTop.get(), kHub)) page->Setup_Garge();
}

void NewShopUIScript::KillOneShop() { ShopPages::Kill(oneShop); }

// The list is set up before the panel because GetListItem(0) reads the entries planned for this
// menu. The panel receives null when the menu has no entries or no list page was opened.
void NewShopUIScript::OpenShop(int32_t id) {
  callItemList(id);
  ItemListController* list = itemListController.get();
  CallDisplayPanel(id, list ? list->GetListItem(0) : nullptr);
  Show(ExitCover, true);
}

// Undoes OpenShop in full: list, panel and exit cover.
void NewShopUIScript::CloseShop() {
  killItemList();
  killDisplayPanel();
  Show(ExitCover, false);
}

void NewShopUIScript::callItemList(int32_t menu) {
  if (auto* page = ShopPages::Open(itemListController, ResourcePaths::kWeaponBarTemplate, OnTop.get(), kHub))
    page->Setup(menu);
}
void NewShopUIScript::killItemList() { ShopPages::Kill(itemListController); }

// The item may be null, as OpenShop passes on whatever the list gave it.
void NewShopUIScript::CallDisplayPanel(int32_t menu, std::shared_ptr<UserWeapon> item) {
  if (auto* page = ShopPages::Open(displayPanelScript, ResourcePaths::kDisplayPanelTemplate, OnTop.get(), kHub))
    page->Setup(menu, std::move(item));
}
void NewShopUIScript::killDisplayPanel() { ShopPages::Kill(displayPanelScript); }

void NewShopUIScript::CallCharacterEquipPage() {
  if (auto* page = ShopPages::Open(characterEqScript, ResourcePaths::kCharacterEqTemplate, OnTop.get(), kHub))
    page->Setup();
}
void NewShopUIScript::killCharacterEquipPage() { ShopPages::Kill(characterEqScript); }

// The list and panel slots are the same ones OpenShop uses, so this closes those pages whoever
// opened them. The exit cover is left as it was.
void NewShopUIScript::ExitEqPage() {
  killItemList();
  killDisplayPanel();
  killCharacterEquipPage();
}

void NewShopUIScript::CallShopUpgradePage(std::shared_ptr<UserShop> shop) {
  if (auto* page = ShopPages::Open(shopUpgradeScript, ResourcePaths::kShopUpgradeTemplate, OnTop.get(), kHub))
    page->Setup(std::move(shop));
}
void NewShopUIScript::KillShopUpgradePage() { ShopPages::Kill(shopUpgradeScript); }

void NewShopUIScript::CallWorldMapPage() {
  if (auto* page = ShopPages::Open(worldMapScript, ResourcePaths::kWorldMapTemplate, OnTop.get(), kHub)) page->Setup();
}
void NewShopUIScript::KillWorldMapPage() { ShopPages::Kill(worldMapScript); }

void NewShopUIScript::CallIAPShop(int32_t page) {
  // The coin and fuel shop keeps its own position.
  if (auto* shop = ShopPages::Open(iAPShopScript, ResourcePaths::kIAPShopTemplate, OnTop.get(), kHub, true))
    shop->Setup(page);
}
void NewShopUIScript::KillIAPShop() { ShopPages::Kill(iAPShopScript); }

void NewShopUIScript::CallOption() {
  if (auto* page = ShopPages::Open(optionScript, ResourcePaths::kOptionMenuTemplate, OnTop.get(), kHub)) page->Setup();
}
void NewShopUIScript::KillOption() { ShopPages::Kill(optionScript); }

// Closes no page itself: leaving is handed to the player controller, and without one the press
// does nothing.
void NewShopUIScript::PressExitShop() {
  if (auto* player = PlayerController::GetInstance().get()) player->ExitShop();
}

void NewShopUIScript::PressExitBeta() { Show(BetaBoard, false); }

}  // namespace game
