/*
 * Declares the cell that the grid's controller fills through Setup and that the buttons of its two
 * boxes drive. Inline methods ending in _1st or _2nd forward to one method that takes the box
 * number, 1 or 2. Buy, equip and unselect of the lower box have steps of their own and are
 * therefore defined apart.
 */
#pragma once
// One column of the town shop's grid: two entry boxes, upper (_1st) and
// lower (_2nd), each with its lock, badge, equip, buy and in-use groups.
// Every press changes the profile and ends in a re-plan of the grid.
#include <cstdint>
#include <memory>

#include "fx/SpriteChooser.h"
#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game {

class AllItemController;
class UserWeapon;

class AllItemCell : public platform::Component {
 public:
  // Set by the controller's GetCell; presses go back through it to unselect the grid's cells or to
  // refresh the grid.
  platform::Ref<AllItemController> controller;

  platform::Ref<platform::Label> Name_1st, Name_2nd;
  platform::Ref<SpriteChooser> bg_1st, bg_2nd;
  platform::Ref<SpriteSwitcher> TheWeapon_1st, TheWeapon_2nd;
  platform::Ref<platform::SceneObject> Down_Lock_1st, Down_Lock_2nd;
  platform::Ref<platform::Label> Down_Lock_Lv_1st, Down_Lock_Lv_2nd;
  platform::Ref<platform::SceneObject> Down_Equiped_1st, Down_Equiped_2nd;
  platform::Ref<platform::SceneObject> Down_Equip_1st, Down_Equip_2nd;
  platform::Ref<platform::SceneObject> Down_Buy_1st, Down_Buy_2nd;
  platform::Ref<platform::Label> Down_Buy_Price_1st, Down_Buy_Price_2nd;
  platform::Ref<SpriteChooser> Down_Buy_Curr_1st, Down_Buy_Curr_2nd;
  platform::Ref<platform::Label> Down_SubText_1st, Down_SubText_2nd;
  platform::Ref<platform::SceneObject> Down_EqTxt_1st, Down_EqTxt_2nd;
  platform::Ref<platform::Button> Down_Btn_1st, Down_Btn_2nd;
  // Can be true only in the first column of the gun page; SpecialTreatment sets them on each Setup
  // from equip slots 1 and 2.
  bool isEquiped_1st = false, isEquiped_2nd = false;
  // Shared with the profile, so a level or amount changed through them is a change to the player's
  // data. weapon2 is null in a last column with one entry.
  std::shared_ptr<UserWeapon> weapon1, weapon2;

  platform::Ref<platform::SceneObject> UpperBox, LowerBox;
  platform::Ref<platform::SceneObject> Down_TutorHand;
  // Column number in the grid: entries 2 * dataIndex and 2 * dataIndex + 1 are shown, so column 3
  // holds entries 6 and 7.
  int32_t dataIndex = 0;
  int32_t cellIndex = 0;
  int32_t pageId = 0;

  void Setup(int32_t data, int32_t cell, int32_t page, std::shared_ptr<UserWeapon> first,
             std::shared_ptr<UserWeapon> second);
  void PressSelect_1st();
  void PressSelect_2nd();
  void PressBuy_1st() { BuyWepaon(1); }
  void PressBuy_2nd();
  void PressEquip_1st() { EquipWeapon(1); }
  void PressEquip_2nd();
  void PressUnEquip_1st() { UnEquipWeapon(1); }
  void PressUnEquip_2nd() { UnEquipWeapon(2); }
  void SetTutorHand(bool on);
  void SetEquipped_1st() { SetEquipped(1); }
  void SetEquipped_2nd() { SetEquipped(2); }
  void allDownDisable_1st() { allDownDisable(1); }
  void allDownDisable_2nd() { allDownDisable(2); }
  void Selected_1st() { Selected(1); }
  void Selected_2nd() { Selected(2); }
  void Unselecte_1st() { Unselecte(1); }
  void Unselecte_2nd();
  void dataInput_1st(const UserWeapon& w) { dataInput(1, w); }
  void dataInput_2nd(const UserWeapon& w) { dataInput(2, w); }
  void SpecialTreatment();
  bool checkCanUnequip() const;
  // What the press did: the buy or equip went through.
  bool BuyWepaon(int32_t box);
  bool EquipWeapon(int32_t box);
  void UnEquipWeapon(int32_t box);

 private:
  struct Box;
  Box Of(int32_t box);
  void dataInput(int32_t box, const UserWeapon& w);
  void SetEquipped(int32_t box);
  void allDownDisable(int32_t box);
  void Selected(int32_t box);
  void Unselecte(int32_t box);
  void Lock(int32_t box, const UserWeapon& w);
  void BuyButton(int32_t box, int32_t currency, double price);
};

}  // namespace game
