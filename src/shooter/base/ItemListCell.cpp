/*
 * Draws one row of an item list and reacts to a tap on it. Setup stores the item and dataInput
 * chooses, by the controller's menu and the item's level, between blueprint count, lock, price and
 * running cost. A tap hands the item to the DisplayPanelScript and then, depending on the menu,
 * opens the equipment choice or makes an owned car the current one. Highlight and tick are kept
 * apart from the price parts, so redrawing the data does not touch them.
 */
#include "shooter/base/ItemListCell.h"

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/TextFormat.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/CharacterEqScript.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/TheBaseScript.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}
// The row a text sits in.
void ShowRow(const platform::Ref<platform::Label>& l, bool on) {
  if (auto* p = l.get()) {
    // Switching the parent takes whatever shares the row with the text along; a label without a
    // parent is switched itself.
    platform::Transform* parent = p->transform().parent();
    (parent ? parent->object() : p->object()).SetActive(on);
  }
}
void ShowText(const platform::Ref<platform::Label>& l, bool on) {
  if (auto* p = l.get()) p->object().SetActive(on);
}
void Text(const platform::Ref<platform::Label>& l, std::string t) {
  if (auto* p = l.get()) p->SetText(std::move(t));
}
std::string Plain(double v) { return platform::TextFormat::Format("{0}", {v}); }

}  // namespace

// The full reset, highlight and tick included. dataInput uses only the _sub part, which clears the
// price parts.
void ItemListCell::closeAllUI() {
  if (auto* b = bg.get()) b->ChangeSprite(0);
  Show(Upgrade, false);
  Show(Tick, false);
  ShowText(Amount, false);
  closeAllUI_sub();
  Show(Selected_UI, false);
}

void ItemListCell::closeAllUI_sub() {
  Show(Upgrade, false);
  ShowText(Blue, false);
  ShowRow(Cost, false);
  ShowRow(LockRoom, false);
  ShowRow(GemCost, false);
}

// A null item is stored but not drawn, so the row keeps its old look.
void ItemListCell::Setup(std::shared_ptr<UserWeapon> w, int32_t index) {
  userWeapon = std::move(w);
  dataIndex_x = index;
  if (userWeapon) dataInput(*userWeapon);
}

void ItemListCell::LockOrPrice(const UserWeapon& w) {
  // A player exactly at the unlock level already sees the price; below it, the lock row replaces
  // the price.
  if (StaticHelper::GetUserProfile()->getUserLevel() < w.getUnlockLevel()) {
    ShowRow(LockRoom, true);
    Text(LockRoom, platform::TextFormat::Format("{0}\nLv{1}", {GameText::LangMap(10000023), w.getUnlockLevel()}));
    return;
  }
  if (w.getCurrenyType() == UserKey::CurrencyType::Coin) {
    ShowRow(Cost, true);
    Text(Cost, Plain(w.getUnlockCost()));
  } else if (w.getCurrenyType() == UserKey::CurrencyType::Gem) {
    ShowRow(GemCost, true);
    Text(GemCost, Plain(w.getUnlockCost()));
  }
}

void ItemListCell::dataInput(const UserWeapon& w) {
  if (auto* db = SpriteDataBase::GetInstance().get())
    if (auto* icon = Icon.get()) icon->SetSprite(db->GetEquipSprite(w.getType(), w.getGunType(), w.getIndex()));
  const std::string name = GameText::GetEquipName(w.getType(), w.getGunType(), w.getIndex());
  // Level 1 is the plain item and the prefix counts the upgrades since: level 4 reads "+3" before
  // the name.
  Text(Name, w.getLevel() > 1 ? "+" + std::to_string(w.getLevel() - 1) + " " + name : name);
  closeAllUI_sub();
  // A row without a controller is drawn like menu 0.
  const int32_t menu = controller ? controller->menuId : 0;
  const int32_t lv = w.getLevel();
  auto upgradeRow = [&](float cost) {
    Show(Upgrade, true);
    if (auto* u = Upgrade.get())
      if (auto* l = u->Get<platform::Label>()) l->SetText(GameText::LangMap(10000006));
    ShowRow(Cost, true);
    Text(Cost, Plain(cost));
  };
  auto blue = [&](int32_t textId) {
    ShowText(Blue, true);
    Text(Blue, platform::TextFormat::Format("{0} {1}/{2}", {GameText::LangMap(textId), w.getCurrnetBlue(),
                                                            w.getUnlockBlue()}));
  };
  // Level -1 marks an item gained by blueprints and must be tested before the wider "below 1"
  // case. From level 1 on, menus 0 and 5 show the upgrade cost, 1 and 2 the production cost. Menu
  // 3 shows a gem price at any level, and menu 5 has no blueprint case.
  switch (menu) {
    case 0:
      if (lv == -1) blue(10000007);
      else if (lv < 1) LockOrPrice(w);
      else upgradeRow(VelkFormula::GetWeaponUpgradeCost(w));
      break;
    case 1:
    case 2:
      if (lv == -1) blue(10000006);
      else if (lv < 1) LockOrPrice(w);
      else upgradeRow(VelkFormula::GetWeaponProduceCost(w));
      break;
    case 3:
      ShowRow(GemCost, true);
      Text(GemCost, Plain(VelkFormula::GetWeaponProduceCost(w)));
      break;
    case 5:
      if (lv < 1) LockOrPrice(w);
      else upgradeRow(VelkFormula::GetWeaponUpgradeCost(w));
      break;
    default: break;
  }
}

void ItemListCell::PressTheIcon() {
  SoundHandler::BtnSound();
  if (auto* panel = DisplayPanelScript::GetInstance().get()) panel->Setup(userWeapon);
  ItemListController* c = controller.get();
  // Clearing comes before Selected below, as a later clear could take this row's highlight with
  // it.
  if (c) c->DeSelectAll();
  if (!userWeapon) return;
  const int32_t menu = c ? c->menuId : 0;
  if (menu == ItemListController::kEquipmentMenu) {
    Selected();
    if (auto* eq = CharacterEqScript::GetInstance().get()) {
      if (userWeapon->getType() == UserKey::ItemType::Gun) eq->OpenEqWeapon(userWeapon);
      else eq->OpenEqItem(userWeapon);
    }
  } else if (menu == UserKey::ItemType::Car && userWeapon->getLevel() >= 1) {
    // Only a car of level 1 or more gets here. SetupCar takes no argument, so the choice is stored
    // first.
    StaticHelper::SetUserCar(userWeapon);
    if (auto* base = TheBaseScript::GetInstance().get()) base->SetupCar();
  }
}

void ItemListCell::Selected() {
  if (auto* b = bg.get()) b->ChangeSprite(1);
}
void ItemListCell::DeSelected() {
  if (auto* b = bg.get()) b->ChangeSprite(0);
}
void ItemListCell::LightTheIcon() {
  if (auto* panel = DisplayPanelScript::GetInstance().get()) panel->Setup(userWeapon);
}
// Compares ids, not objects, so two copies of an item match; an empty row matches nothing.
bool ItemListCell::CheckCasheWeapon(const UserWeapon& w) const { return userWeapon && userWeapon->getId() == w.getId(); }
void ItemListCell::SetTick() { Show(Tick, true); }
void ItemListCell::OutTick() { Show(Tick, false); }

// Looks through equipment slots 1 to 5 and skips missing or empty ones. It only ever sets the
// tick; removing one is up to OutTick or closeAllUI.
void ItemListCell::CheckTick(const UserWeapon& w) {
  const auto& slots = *StaticHelper::GetUserProfile()->getUserEquiped();
  for (int32_t k = 1; k <= 5; ++k) {
    auto it = slots.find(k);
    if (it != slots.end() && it->second && it->second->getId() == w.getId()) SetTick();
  }
}

}  // namespace game
