/*
 * Draws the five equipment slots and moves a picked entry into one of them, working directly on
 * the profile's slot map. OpenEqWeapon or OpenEqItem stores the entry, lights the slots it may go
 * to and sets one of two mode flags. The next PressheBox reads that flag to place the entry or to
 * cancel, and a press on slots 1 to 5 ends the armed mode. With no mode armed, a press shows what
 * the slot holds.
 */
#include "shooter/base/CharacterEqScript.h"

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/RealRoomScript.h"

namespace game {
namespace {

IntMap<UserWeapon>& Slots() { return *StaticHelper::GetUserProfile()->getUserEquiped(); }

std::shared_ptr<UserWeapon> InSlot(int32_t k) {
  auto it = Slots().find(k);
  return it == Slots().end() ? nullptr : it->second;
}

}  // namespace

void CharacterEqScript::Setup() {
  // -1 matches no index, so every finger is hidden.
  SetUIFinger(-1);
  dataInput();
}

void CharacterEqScript::closeAll() {
  for (int32_t i = 0; i < 5; ++i) {
    if (auto* icon = Equip_Icon[i].get()) icon->object().SetActive(false);
    if (auto* name = Equip_Name[i].get()) name->SetText("");
  }
}

void CharacterEqScript::dataInput() {
  // Empty slots are skipped below, so whatever they showed before has to be cleared first.
  closeAll();
  for (int32_t k = 1; k <= 5; ++k) {
    std::shared_ptr<UserWeapon> w = InSlot(k);
    if (!w) continue;
    if (auto* icon = Equip_Icon[k - 1].get()) {
      icon->object().SetActive(true);
      if (auto* db = SpriteDataBase::GetInstance().get()) icon->ChangeSpriteWithSize(db->GetEquipSprite(*w));
    }
    if (auto* name = Equip_Name[k - 1].get()) name->SetText(GameText::GetEquipName(*w));
  }
}

void CharacterEqScript::deSelectAll() {
  for (auto& s : Equip_Selected) {
    if (auto* o = s.get()) o->SetActive(false);
  }
}

void CharacterEqScript::SetUIFinger(int32_t id) {
  for (size_t i = 0; i < TutorFinger.size(); ++i) {
    if (auto* f = TutorFinger[i].get()) f->SetActive(static_cast<int32_t>(i) == id);
  }
}

void CharacterEqScript::OpenEqWeapon(std::shared_ptr<UserWeapon> w) {
  pickedWeapon = std::move(w);
  deSelectAll();
  // Index k is slot k + 1: 0 and 1 are the gun slots, and 2 to 4 in OpenEqItem are the item slots.
  for (int32_t k : {0, 1}) {
    if (auto* o = Equip_Selected[k].get()) o->SetActive(true);
  }
  isSelectWeaponMode = true;
  isSelectItemMode = false;
}

void CharacterEqScript::OpenEqItem(std::shared_ptr<UserWeapon> w) {
  pickedWeapon = std::move(w);
  deSelectAll();
  for (int32_t k : {2, 3, 4}) {
    if (auto* o = Equip_Selected[k].get()) o->SetActive(true);
  }
  isSelectItemMode = true;
  isSelectWeaponMode = false;
}

// Matches by id in all five slots, so placing an entry that is already worn moves it instead of
// doubling it.
void CharacterEqScript::removeSameWeapon() {
  if (!pickedWeapon) return;
  for (int32_t k = 1; k <= 5; ++k) {
    std::shared_ptr<UserWeapon> w = InSlot(k);
    if (w && w->getId() == pickedWeapon->getId()) Slots().erase(k);
  }
}

void CharacterEqScript::Place(int32_t id) {
  if (!pickedWeapon) return;
  // Held by value, as the swap below erases slot 2 before this gun goes into slot 1.
  std::shared_ptr<UserWeapon> replaced = InSlot(id);
  bool fromSlot1 = InSlot(1) && InSlot(1)->getId() == pickedWeapon->getId();
  // Slot 1 must keep a gun: moving its gun to slot 2 swaps the two guns, and
  // with slot 2 empty the gun stays where it is.
  if (id == 2 && fromSlot1) {
    if (!replaced) {
      deSelectAll();
      dataInput();
      return;
    }
    Slots().erase(1);
    Slots().erase(2);
    Slots().insert_or_assign(1, replaced);
    Slots().insert_or_assign(2, pickedWeapon);
  } else {
    // Has to come before the insert, or it would remove the entry just placed. Moving slot 2's gun
    // to slot 1 this way leaves slot 2 empty.
    removeSameWeapon();
    Slots().erase(id);
    Slots().insert_or_assign(id, pickedWeapon);
  }
  deSelectAll();
  dataInput();
}

void CharacterEqScript::ShowEntry(int32_t id) {
  std::shared_ptr<UserWeapon> w = InSlot(id);
  if (!w) return;
  // The list selects the entry, which also brings it up in the detail panel.
  if (auto* list = ItemListController::GetInstance().get()) return list->SelectTheWeapon(*w);
  platform::Log::Error("CharacterEqScript: no item list to show the slot's entry in");
  if (auto* panel = DisplayPanelScript::GetInstance().get()) panel->Setup(w);
}

void CharacterEqScript::PressheBox(int32_t id) {
  SoundHandler::BtnSound();
  selectedId = id;
  bool gunSlot = id == 1 || id == 2;
  bool itemSlot = id >= 3 && id <= 5;
  if (isSelectWeaponMode && gunSlot) {
    Place(id);
    isSelectWeaponMode = false;
  } else if (isSelectWeaponMode && itemSlot) {
    // An item slot pressed with a gun picked only cancels; a gun slot pressed with an item picked
    // cancels and also shows its entry.
    deSelectAll();
    isSelectWeaponMode = false;
  } else if (isSelectItemMode && gunSlot) {
    deSelectAll();
    isSelectItemMode = false;
    ShowEntry(id);
  } else if (isSelectItemMode && itemSlot) {
    Place(id);
    isSelectItemMode = false;
  } else {
    ShowEntry(id);
  }
}

void CharacterEqScript::PressExit() {
  SoundHandler::BtnSound();
  if (auto* room = RealRoomScript::GetInstance().get()) room->ExitEqPage();
}

}  // namespace game
