/*
 * Fills the two boxes of a shop column, shows which actions each entry allows, and carries out
 * buying, equipping and unequipping on the player's profile. Setup loads both entries through
 * dataInput and then lets SpecialTreatment put the equipped badges on top. A select press resets
 * the grid's cells through the controller before Selected dresses the pressed box. Buy and equip
 * presses change the shared records or the equip slots first and then ask the controller for a
 * Refresh, which plans the grid again from the profile.
 */
#include "shooter/base/AllItemCell.h"

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Color.h"
#include "platform/base/TextFormat.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/PlayerController.h"

namespace game {
namespace {

using Item = UserKey::ItemType;

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}
void Text(const platform::Ref<platform::Label>& l, std::string t) {
  if (auto* p = l.get()) p->SetText(std::move(t));
}
std::string Plain(double v) { return platform::TextFormat::Format("{0}", {v}); }
bool Supply(const UserWeapon& w) { return w.getType() == Item::Medicine || w.getType() == Item::Bomb; }
int32_t PlayerLevel() { return StaticHelper::GetUserProfile()->getUserLevel(); }
IntMap<UserWeapon>& Slots() { return *StaticHelper::GetUserProfile()->getUserEquiped(); }
// A slot key that is present but holds a null pointer counts as empty, just like a missing key.
bool Filled(int32_t slot) {
  auto it = Slots().find(slot);
  return it != Slots().end() && it->second;
}
// The car of slot 100, when one is driven.
bool IsDrivenCar(const UserWeapon& w) {
  auto it = Slots().find(UserKey::Car_EquipPos_Id);
  // Compares addresses, not ids: it works because the grid hands its cells the profile's own
  // records. A copy of the driven car would not match.
  return it != Slots().end() && it->second.get() == &w;
}
void Fly(int32_t textId) {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->ShowFlyText(GameText::LangMap(textId), 1.5f);
}

}  // namespace

// The members of one box.
struct AllItemCell::Box {
  // References, not copies: what is assigned through a Box lands in the cell itself, so a Box must
  // not outlive its cell.
  platform::Ref<platform::Label>& Name;
  platform::Ref<SpriteChooser>& bg;
  platform::Ref<SpriteSwitcher>& TheWeapon;
  platform::Ref<platform::SceneObject>& Lock;
  platform::Ref<platform::Label>& LockLv;
  platform::Ref<platform::SceneObject>& Equiped;
  platform::Ref<platform::SceneObject>& Equip;
  platform::Ref<platform::SceneObject>& Buy;
  platform::Ref<platform::Label>& Price;
  platform::Ref<SpriteChooser>& Curr;
  platform::Ref<platform::Label>& SubText;
  platform::Ref<platform::SceneObject>& EqTxt;
  platform::Ref<platform::Button>& Btn;
  bool& isEquiped;
  std::shared_ptr<UserWeapon>& weapon;
};

// Maps a box number to its members: 2 is the lower box, and every other value falls to the upper
// one. The initializers are positional, so they must follow the field order of Box; swapping two
// of the same type would still compile.
AllItemCell::Box AllItemCell::Of(int32_t box) {
  if (box == 2)
    return {Name_2nd, bg_2nd, TheWeapon_2nd, Down_Lock_2nd, Down_Lock_Lv_2nd, Down_Equiped_2nd, Down_Equip_2nd,
            Down_Buy_2nd, Down_Buy_Price_2nd, Down_Buy_Curr_2nd, Down_SubText_2nd, Down_EqTxt_2nd, Down_Btn_2nd,
            isEquiped_2nd, weapon2};
  return {Name_1st, bg_1st, TheWeapon_1st, Down_Lock_1st, Down_Lock_Lv_1st, Down_Equiped_1st, Down_Equip_1st,
          Down_Buy_1st, Down_Buy_Price_1st, Down_Buy_Curr_1st, Down_SubText_1st, Down_EqTxt_1st, Down_Btn_1st,
          isEquiped_1st, weapon1};
}

void AllItemCell::Setup(int32_t data, int32_t cell, int32_t page, std::shared_ptr<UserWeapon> first,
                        std::shared_ptr<UserWeapon> second) {
  dataIndex = data;
  cellIndex = cell;
  pageId = page;
  weapon1 = std::move(first);
  Show(UpperBox, true);
  if (weapon1) dataInput_1st(*weapon1);
  weapon2 = std::move(second);
  Show(LowerBox, weapon2 != nullptr);
  if (weapon2) dataInput_2nd(*weapon2);
  Show(Down_TutorHand, false);
  // Must come last: dataInput switches all the status groups off and would wipe the equipped
  // badge.
  SpecialTreatment();
}

void AllItemCell::allDownDisable(int32_t box) {
  Box b = Of(box);
  Show(b.Lock, false);
  Show(b.Equiped, false);
  Show(b.Equip, false);
  Show(b.Buy, false);
  Show(b.EqTxt, false);
}

void AllItemCell::SetEquipped(int32_t box) {
  allDownDisable(box);
  Show(Of(box).Equiped, true);
}

// Expects allDownDisable to have run, since the EqTxt group is not touched here. Clearing SubText
// also removes the amount that dataInput writes for supplies before it calls this.
void AllItemCell::Lock(int32_t box, const UserWeapon& w) {
  Box b = Of(box);
  Show(b.Buy, false);
  Show(b.Equiped, false);
  Show(b.Equip, false);
  Text(b.SubText, "");
  Show(b.Lock, true);
  Text(b.LockLv, " Lv." + std::to_string(w.getUnlockLevel()) + " " + GameText::LangMap(10000055));
}

void AllItemCell::BuyButton(int32_t box, int32_t currency, double price) {
  Box b = Of(box);
  Show(b.Buy, true);
  if (auto* c = b.Curr.get()) c->ChangeSprite(currency != 0 ? 1 : 0);
  Text(b.Price, Plain(price));
}

// Draws the unselected state of an entry. List cells are reused, so whatever an earlier entry may
// have changed, such as tint, button state or text, is set again here.
void AllItemCell::dataInput(int32_t box, const UserWeapon& w) {
  allDownDisable(box);
  Box b = Of(box);
  Text(b.Name, GameText::GetEquipName(w));
  if (auto* pic = b.TheWeapon.get()) {
    if (auto* db = SpriteDataBase::GetInstance().get()) pic->ChangeSprite(db->GetEquipSprite(w));
    if (auto* img = pic->GetImage()) img->SetColor({1, 1, 1, 1});
  }
  if (auto* btn = b.Btn.get()) btn->interactable = true;
  if (auto* c = b.Curr.get()) c->ChangeSprite(w.getCurrenyType() != 0 ? 1 : 0);
  Text(b.SubText, "");
  // An entry with unlock level 12 is locked at player level 11 and open at 12.
  const bool locked = PlayerLevel() < w.getUnlockLevel();
  if (Supply(w)) {
    BuyButton(box, w.getCurrenyType(), VelkFormula::GetWeaponProduceCost(w));
    Text(b.SubText, "x" + std::to_string(w.getAmount()));
    if (auto* s = b.SubText.get()) s->alignment = platform::TextAlign::MiddleRight;
    if (locked) Lock(box, w);
  } else if ((w.getType() == Item::Gun || w.getType() == Item::Car) && w.getLevel() <= 0) {
    if (locked) Lock(box, w);
    else BuyButton(box, w.getCurrenyType(), w.getUnlockCost());
  } else if (w.getType() == Item::Gun || w.getType() == Item::Car) {
    Text(b.SubText, "Lv." + std::to_string(w.getLevel()));
    if (auto* s = b.SubText.get()) s->alignment = platform::TextAlign::MiddleLeft;
    // An owned gun offers its equip button at once; SpecialTreatment later swaps it for the badge
    // if the gun is worn. An owned car shows at most its in-use text here and gets an equip button
    // when selected.
    if (w.getType() == Item::Gun) Show(b.Equip, true);
    else if (IsDrivenCar(w)) Show(b.EqTxt, true);
  }
  if (auto* g = b.bg.get()) g->ChangeSprite(0);
  if (locked) {
    Text(b.Name, "???");
    if (auto* pic = b.TheWeapon.get())
      if (auto* img = pic->GetImage()) img->SetColor({0, 0, 0, 1});
    if (auto* btn = b.Btn.get()) btn->interactable = false;
  }
}

// Relies on planList putting the worn guns first: with both slots filled, column 0 of the gun page
// holds slot 1's gun above slot 2's. The flags are cleared for every column, because a reused cell
// may still carry them from column 0.
void AllItemCell::SpecialTreatment() {
  isEquiped_1st = isEquiped_2nd = false;
  if (pageId != Item::Gun || dataIndex != 0) return;
  if (Filled(1)) {
    SetEquipped_1st();
    isEquiped_1st = true;
  }
  if (Filled(2)) {
    SetEquipped_2nd();
    isEquiped_2nd = true;
  }
}

// Draws the selected state. A supply trades its buy button for equip, an owned gun shows badge or
// equip by the flag SpecialTreatment left, and a gun or car below level 1 shows its lock or price.
void AllItemCell::Selected(int32_t box) {
  Box b = Of(box);
  if (!b.weapon) return;
  const UserWeapon& w = *b.weapon;
  allDownDisable(box);
  if (Supply(w)) {
    if (!(w.getType() == Item::Medicine && w.getIndex() == 5)) Show(b.Equip, true);
  } else if ((w.getType() == Item::Gun || w.getType() == Item::Car) && w.getLevel() < 1) {
    if (PlayerLevel() < w.getUnlockLevel()) Lock(box, w);
    else BuyButton(box, w.getCurrenyType(), w.getUnlockCost());
  } else if (w.getType() == Item::Gun) {
    Show(b.isEquiped ? b.Equiped : b.Equip, true);
  } else if (w.getType() == Item::Car) {
    Show(IsDrivenCar(w) ? b.EqTxt : b.Equip, true);
  }
  if (auto* g = b.bg.get()) g->ChangeSprite(1);
}

// Undoes Selected. A supply goes back from equip to its price, and an owned car loses its equip
// button. A gun or car below level 1 changes only its background, since the lock or price it shows
// fits the unselected state too.
void AllItemCell::Unselecte(int32_t box) {
  Box b = Of(box);
  if (auto* g = b.bg.get()) g->ChangeSprite(0);
  if (!b.weapon) return;
  const UserWeapon& w = *b.weapon;
  if (Supply(w)) {
    allDownDisable(box);
    BuyButton(box, 0, VelkFormula::GetWeaponProduceCost(w));
    if (PlayerLevel() < w.getUnlockLevel()) Lock(box, w);
  } else if (w.getLevel() < 1) {
  } else if (w.getType() == Item::Gun) {
    Show(b.Equiped, b.isEquiped);
    Show(b.Equip, !b.isEquiped);
  } else if (w.getType() == Item::Car) {
    Show(b.EqTxt, IsDrivenCar(w));
    Show(b.Equip, false);
  }
}

void AllItemCell::Unselecte_2nd() {
  if (!weapon2) return;
  if (weapon2->getLevel() <= 0) {
    if (auto* g = bg_2nd.get()) g->ChangeSprite(0);
    return;
  }
  Unselecte(2);
}

void AllItemCell::PressSelect_1st() {
  if (auto* shop = OneShopScript::GetInstance().get()) shop->DisplayWeapon(weapon1);
  // UnselectAll also passes over this cell, so Selected has to follow it; the other way round the
  // highlight would be cleared at once.
  if (auto* c = controller.get()) c->UnselectAll();
  Selected_1st();
}

void AllItemCell::PressSelect_2nd() {
  if (auto* shop = OneShopScript::GetInstance().get()) shop->DisplayWeapon(weapon2);
  if (auto* c = controller.get()) c->UnselectAll();
  Selected_2nd();
}

static bool InWeaponShopTutor() {
  return StaticHelper::GetUserSetting(UserKey::TutorStatus)->getIntValue() == 10;
}

void AllItemCell::PressBuy_2nd() {
  const bool bought = BuyWepaon(2);
  if (bought && InWeaponShopTutor()) {
    if (auto* shop = OneShopScript::GetInstance().get()) shop->PressTutor();
    // Set after BuyWepaon has returned, because the Refresh in there leads to Setup, which hides
    // the hand.
    SetTutorHand(true);
  }
}

void AllItemCell::PressEquip_2nd() {
  const bool equipped = EquipWeapon(2);
  if (equipped && InWeaponShopTutor()) {
    SetTutorHand(false);
    if (auto* shop = OneShopScript::GetInstance().get()) {
      shop->SetTutorHand2(true);
      shop->PressTutor();
    }
  }
}

void AllItemCell::SetTutorHand(bool on) { Show(Down_TutorHand, on); }

bool AllItemCell::BuyWepaon(int32_t box) {
  std::shared_ptr<UserWeapon> w = box == 2 ? weapon2 : weapon1;
  bool bought = false;
  if (w && (w->getCurrenyType() == 0 || w->getCurrenyType() == 1)) {
    const bool gems = w->getCurrenyType() == 1;
    // -1 means not for sale, which is where a gun of level 1 or more ends up; a price of 0 still
    // goes through.
    double price = -1;
    bool supply = Supply(*w);
    if (supply) price = VelkFormula::GetWeaponProduceCost(*w);
    else if (w->getType() == Item::Car || (w->getType() == Item::Gun && w->getLevel() == 0))
      price = VelkFormula::GetWeaponUnlockCost(*w);
    if (price >= 0) {
      const UserProfile& up = *StaticHelper::GetUserProfile();
      const double balance = gems ? static_cast<double>(up.getUserDiamond()) : static_cast<double>(up.getUserCoins());
      // Spending the exact balance is allowed: 300 coins meet a price of 300 and leave 0.
      if (price <= balance) {
        // The price was fixed above, so raising the amount or level here cannot change what is
        // charged.
        if (supply) StaticHelper::AddWeaponAmount(*w, 1);
        else StaticHelper::AddWeaponLv(*w, 1);
        if (gems) StaticHelper::AddDiamondValue(-price);
        else StaticHelper::AddCoinValue(-price);
        if (supply) SoundHandler::CollectItemSound();
        else SoundHandler::DropCoinSound();
        bought = true;
      } else {
        Fly(gems ? 5002 : 5001);
      }
    }
  }
  if (auto* c = controller.get()) c->Refresh(true);
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->setItemBtn();
  return bought;
}

bool AllItemCell::EquipWeapon(int32_t box) {
  std::shared_ptr<UserWeapon> w = box == 2 ? weapon2 : weapon1;
  bool ok = false;
  if (w) {
    auto put = [&](int32_t slot) {
      Slots().erase(slot);
      Slots().insert_or_assign(slot, w);
    };
    if (w->getType() == Item::Bomb || w->getType() == Item::Medicine) {
      put(w->getType() == Item::Bomb ? 3 : 4);
      if (auto* hud = BattleUIManager::GetInstance().get()) hud->setItemBtn();
      // The HUD's item buttons use the player's own copy of the slots: without
      // it a bomb or medicine worn here shows but does nothing until the next map.
      if (auto* player = PlayerController::GetInstance().get()) player->RefreshSupItem();
      ok = true;
    } else if (w->getType() == Item::Car) {
      StaticHelper::SetUserCar(w);
      if (auto* car = CarController::GetInstance().get()) car->RefreshCar();
      ok = true;
    } else if (w->getType() == Item::Gun && w->getLevel() >= 1) {
      // A gun takes the first free slot. With both full nothing is replaced, ok stays false and
      // the player gets the fly text.
      if (!Filled(1)) put(1), ok = true;
      else if (!Filled(2)) put(2), ok = true;
    }
  }
  AllItemController* c = controller.get();
  // After success the list goes back to its start, where planList puts a worn gun; after a refusal
  // the scroll position is kept.
  if (c) c->Refresh(!ok);
  if (!ok)
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->ShowFlyText(15000043, 1.5f);
  return ok;
}

// Keeps the only gun from being taken off: with just slot 1 filled this is false, with both slots
// filled it is true.
bool AllItemCell::checkCanUnequip() const { return !Filled(1) || Filled(2); }

void AllItemCell::UnEquipWeapon(int32_t box) {
  if (!checkCanUnequip()) return;
  std::shared_ptr<UserWeapon> w = box == 2 ? weapon2 : weapon1;
  if (w && w->getType() == Item::Gun) {
    if (box == 2) {
      Slots().erase(2);
    } else {
      Slots().erase(1);
      auto it = Slots().find(2);
      if (it != Slots().end()) {
        // Slot 2's gun moves up so that slot 1 stays filled: A in 1 and B in 2 becomes B in 1 and
        // nothing in 2. The copy is taken before the erase, which ends the map's own pointer.
        std::shared_ptr<UserWeapon> second = it->second;
        Slots().erase(2);
        Slots().insert_or_assign(1, std::move(second));
      }
    }
  }
  if (auto* c = controller.get()) c->Refresh(true);
}

}  // namespace game
