/*
 * Checks how guns and items are put into the numbered equipment slots, guns in 1 and 2, items from
 * 3 up. OpenEqWeapon or OpenEqItem arms a choice and PressheBox then places it or cancels; without
 * a choice, the press selects the slot's entry in the list and the panel. Slots count from 1 but
 * the Equip_ arrays from 0, so slot 3 is index 2. Results are read straight from the profile's own
 * map, which the script changes.
 */
#include "shooter/base/CharacterEqScript.h"

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "shooter/base/BaseFixture.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListCell.h"
#include "shooter/base/ItemListController.h"

namespace game {
namespace {

class EquipSlots : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    auto& obj = platform::SceneObject::Create("Eq");
    eq = &obj.Add<CharacterEqScript>();
    for (int32_t i = 0; i < 5; ++i) {
      eq->Equip_Selected[i] = platform::SceneObject::Create("Sel", &obj);
      eq->Equip_Name[i] = platform::SceneObject::Create("Name", &obj).Add<platform::Label>();
    }
    slots = up->getUserEquiped().get();
    // Emptied first, so slots 4 and 5 are known to be free and only the three entries below are
    // equipped.
    slots->clear();
    gunA = Item(0, 0);
    gunB = Item(0, 1);
    medA = Item(1, 0);
    medB = Item(1, 1);
    slots->insert_or_assign(1, gunA);
    slots->insert_or_assign(2, gunB);
    slots->insert_or_assign(3, medA);
  }
  // An erased slot has no key at all, so a missing key is read as null.
  std::shared_ptr<UserWeapon> At(int32_t k) {
    auto it = slots->find(k);
    return it == slots->end() ? nullptr : it->second;
  }
  CharacterEqScript* eq = nullptr;
  IntMap<UserWeapon>* slots = nullptr;
  std::shared_ptr<UserWeapon> gunA, gunB, medA, medB;
};

TEST_F(EquipSlots, PlacingAGunMovesItAndReplacesTheSlotsEntry) {
  eq->OpenEqWeapon(gunB);
  EXPECT_TRUE(eq->Equip_Selected[0]->activeSelf());
  EXPECT_FALSE(eq->Equip_Selected[2]->activeSelf());
  eq->PressheBox(1);
  // gunB leaves slot 2 for slot 1, and gunA drops out of both: with slot 1 as the goal there is no
  // swap.
  EXPECT_EQ(At(1), gunB);
  EXPECT_EQ(At(2), nullptr);
  EXPECT_FALSE(eq->isSelectWeaponMode);
  EXPECT_EQ(eq->Equip_Name[0]->text(), GameText::GetEquipName(*gunB));
  EXPECT_EQ(eq->Equip_Name[1]->text(), "");
}

TEST_F(EquipSlots, SlotOneAlwaysKeepsAGun) {
  eq->OpenEqWeapon(gunA);
  eq->PressheBox(2);  // swaps with the gun of slot 2
  EXPECT_EQ(At(1), gunB);
  EXPECT_EQ(At(2), gunA);
  slots->erase(2);
  eq->OpenEqWeapon(gunB);
  eq->PressheBox(2);  // nothing to take its place: it stays
  EXPECT_EQ(At(1), gunB);
  EXPECT_EQ(At(2), nullptr);
}

TEST_F(EquipSlots, ItemsGoToItemSlotsOnly) {
  eq->OpenEqItem(medA);
  eq->PressheBox(5);
  EXPECT_EQ(At(5), medA);
  EXPECT_EQ(At(3), nullptr);

  eq->OpenEqWeapon(gunA);
  // Arming an item replaces the armed gun, so the highlight moves from the gun slots to the item
  // slots.
  eq->OpenEqItem(medB);
  EXPECT_FALSE(eq->Equip_Selected[0]->activeSelf());
  EXPECT_TRUE(eq->Equip_Selected[2]->activeSelf());
  eq->PressheBox(1);  // cancels the arming
  EXPECT_EQ(At(1), gunA);
  EXPECT_FALSE(eq->isSelectItemMode);
  eq->PressheBox(3);  // unarmed: nothing placed
  EXPECT_EQ(At(3), nullptr);
}

TEST_F(EquipSlots, PressingAFilledSlotSelectsItsEntryInTheListAndThePanel) {
  auto selectedLook = std::make_shared<platform::Sprite>();
  auto& page = platform::SceneObject::Create("WeaponBar");
  auto& list = page.Add<ItemListController>();
  list.Cell = platform::SceneObject::Create("Cell", &page).Add<ItemListCell>();
  auto& container = platform::SceneObject::Create("Container", &page);
  container.Add<platform::UiRect>();
  std::vector<ItemListCell*> cells;
  for (const auto& w : {gunA, gunB}) {
    auto& cellObj = platform::SceneObject::Create("Entry", &container);
    auto& cell = cellObj.Add<ItemListCell>();
    cell.userWeapon = w;
    auto& bgObj = platform::SceneObject::Create("Bg", &cellObj);
    bgObj.Add<platform::Image>();
    cell.bg = bgObj.Add<SpriteChooser>();
    cell.bg->item = {std::make_shared<platform::Sprite>(), selectedLook};
    cells.push_back(&cell);
  }
  // Neither the list nor the panel is handed to eq, so both must exist before the press for their
  // entries to be selected.
  auto& panel = platform::SceneObject::Create("Panel").Add<DisplayPanelScript>();
  eq->PressheBox(2);  // unarmed: the slot's entry comes up
  EXPECT_EQ(cells[1]->bg->object().Get<platform::Image>()->sprite(), selectedLook);
  EXPECT_NE(cells[0]->bg->object().Get<platform::Image>()->sprite(), selectedLook);
  EXPECT_EQ(panel.userWeapon, gunB);
  // A second press has to move the mark, so the cell chosen before must lose its selected look.
  eq->PressheBox(1);
  EXPECT_EQ(cells[0]->bg->object().Get<platform::Image>()->sprite(), selectedLook);
  EXPECT_NE(cells[1]->bg->object().Get<platform::Image>()->sprite(), selectedLook);
  EXPECT_EQ(panel.userWeapon, gunA);
}

}  // namespace
}  // namespace game
