/*
 * Draws the equipment menu from the local profile into one pool of cells that the four tabs share.
 * Opening the menu, switching tabs, and a raise, sale or equip in the detail box all lead to
 * RefreshScrollRect, which hides the cells and refills them for the tab in currentView. A coin
 * change takes a lighter path that recolours the level-up buttons and updates the tab tips without
 * a refill. A tab that has been shown is muted in disableLevelUpTips until CloseMenuButton clears
 * the marks. The fill methods read currentView, so it must be set before a refresh.
 */
#include "city/screens/MenuManager.h"

#include <string>

#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/TopMenuFrame.h"
#include "city/screens/TopUIViewType.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

constexpr int32_t kItemsTab = 3;

std::string Num(int64_t v) { return platform::TextFormat::ToText(v); }

void Face(platform::Image* image, InterfaceManager::SpritePtr sprite) {
  if (image) image->SetSprite(std::move(sprite));
}
void Face(const platform::Ref<platform::Image>& image, InterfaceManager::SpritePtr sprite) { Face(image.get(), std::move(sprite)); }

// The cap depends on the quality, the price on the current level. An item at its cap fails the
// first test, so it never counts, however many coins the player has.
bool CanLevelUp(const UserItemEquipment& item) {
  return item.getLevel() < Formula::getEquipmentMaxLevel(item.getQuality()) &&
         GameData::HasEnoughCoin(Formula::getUpEquipmentLevelCoinCount(item.getLevel()));
}

// The items tab and unknown tabs give null, so the pointer has to be tested before a lookup.
std::shared_ptr<IntMap<UserItemEquipment>> Owned(int32_t tab) {
  switch (tab) {
    case 0: return GameData::localGunMap;
    case 1: return GameData::localMaskMap;
    case 2: return GameData::localBagMap;
    default: return nullptr;
  }
}

// The equipped item of a tab; none when the equipped id is not owned (an
// older profile before its basic items).
std::shared_ptr<UserItemEquipment> Current(int32_t tab) {
  auto map = Owned(tab);
  if (!map) return nullptr;
  auto it = map->find(GameData::getLocalEquipmentId(tab));
  return it == map->end() ? nullptr : it->second;
}

// Tabs the tutorial has not reached yet.
bool Locked(int32_t tab, int32_t step) { return (tab == 1 && step < 7) || (tab == 2 && step < 10); }

}  // namespace

std::shared_ptr<IntMap<UserItemEquipment>> MenuManager::localItem() const { return Owned(currentView); }

std::shared_ptr<UserItemEquipment> MenuManager::GetCurrentItem() const { return Current(currentView); }

std::vector<EquipmentBoxData*> MenuManager::ShownBoxes() const {
  std::vector<EquipmentBoxData*> out;
  for (const auto& box : boxes)
    if (box && box->object().activeSelf()) out.push_back(box.get());
  return out;
}

void MenuManager::SetFrameHeight(float h) {
  if (frame) frame->SetSizeDelta({frame->sizeDelta().x, h});
}

// The cells are refilled before the group is switched on, so the menu appears with current data.
// Tweens on the frame are stopped because one left over from a quick reopening would go on
// changing the height against the new one.
void MenuManager::OpenMenuButton() {
  SoundHandler::SelectButtonSound();
  RefreshScrollRect();
  if (frame) platform::Tweens::KillTarget(*frame);
  if (detailBox) detailBox->object().SetActive(false);
  if (group) group->SetActive(true);
  const int32_t step = GameData::localTutorialIndex();
  // Dims a locked tab and hides its tips. Unlocking restores the alpha but leaves the tips as they
  // are, since CheckEnoughToLevelUpEquipment and SetupNewItemTips decide when they show.
  auto gate = [this](int32_t tab, bool locked) {
    const auto i = static_cast<size_t>(tab);
    if (locked) {
      if (viewLevelUpTips[i]) viewLevelUpTips[i]->SetActive(false);
      if (i < viewNewTips.size() && viewNewTips[i]) viewNewTips[i]->SetActive(false);
    }
    if (viewButtonGroups[i]) viewButtonGroups[i]->SetAlpha(locked ? 0.2f : 1.0f);
  };
  gate(1, step < 7);
  gate(2, step < 7);
  // The last call for tab 2 decides its alpha: at step 8 the call above sets 1.0 and this one sets
  // it back to 0.2. The limits match Locked, which refuses the press itself.
  gate(2, step < 10);
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->OpenMenu(0.3f);
  SetFrameHeight(0);
  // The height grows evenly to 500, so it is 250 after 0.05 seconds. Binding the tween to the
  // frame lets the KillTarget above stop it at the next opening.
  platform::Tweens::Value(0.0f, kFrameHeight, 0.1f, [this](float h) { SetFrameHeight(h); })
      .SetEase(platform::Ease::Linear)
      .BindTo(frame ? static_cast<platform::Component&>(*frame) : *this);
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Menu);
}

// Clearing the marks lets tabs that were already looked at raise their level-up tips again at the
// next check. The early return keeps a press on a closed menu from clearing them or playing the
// sound.
void MenuManager::CloseMenuButton() {
  if (!isOpen()) return;
  SoundHandler::CloseButtonSound();
  disableLevelUpTips = {};
  TopMenuFrame::SlideClosed(*this, frame, group, kFrameHeight, 0.3f);
}

// A refused tab changes nothing and makes no sound. Step 8, for example, allows tab 1 and refuses
// tab 2.
void MenuManager::SwitchViewButton(int32_t view) {
  if (view < 0 || view > kItemsTab || Locked(view, GameData::localTutorialIndex())) return;
  SoundHandler::SelectButtonSound();
  currentView = view;
  RefreshScrollRect();
}

// The item must not be null, which RefreshScrollRect checks. Its type is taken from currentView,
// so it has to belong to the open tab. Cells are reused between tabs, so a part that FillItem
// hides must be set again here, and the other way round.
void MenuManager::FillEquipment(EquipmentBoxData& box, const std::shared_ptr<UserItemEquipment>& item) {
  box.data = item;
  const int32_t tab = currentView;
  const auto type = static_cast<EquipmentType>(tab);
  auto icon = InterfaceManager::getEquipmentIconSprite(type, item->getGunType(), item->getIndex());
  Face(box.itemIcon, icon);
  Face(box.itemIconEffect, icon);
  Face(box.starIcon, InterfaceManager::getStarsIcon(item->getQuality()));
  // Bags and masks are named by index: index 3 is text 900004 for a bag and 910004 for a mask.
  // Guns are named by their gun type.
  if (box.itemName) {
    if (tab == 2)
      box.itemName->SetText(GameText::LangMap(900001 + item->getIndex()));
    else if (tab == 1)
      box.itemName->SetText(GameText::LangMap(910001 + item->getIndex()));
    else
      box.itemName->SetText(InterfaceManager::getEquipmentTypeText(type, item->getGunType()));
  }
  if (box.itemTypeIcon) {
    box.itemTypeIcon->object().SetActive(tab == 0);
    if (tab == 0) box.itemTypeIcon->SetSprite(InterfaceManager::getEquipmentTypeIconSprite(type, item->getGunType()));
  }
  // This is null when the equipped id is not owned, and each cell then gets the equipment_box_2
  // frame.
  auto current = GetCurrentItem();
  Face(box.itemFrame, InterfaceManager::getMainMenuSprite(current && current->getId() == item->getId() ? "equipment_box"
                                                                                                     : "equipment_box_2"));
  if (box.typeIcon) {
    box.typeIcon->object().SetActive(true);
    box.typeIcon->SetSprite(InterfaceManager::getEquipmentEffectTypeIconSprite(type));
  }
  if (box.itemValueText) {
    box.itemValueText->object().SetActive(true);
    box.itemValueText->SetText(Num(Formula::getEquipmentValueByLevel(tab, item->getLevel())));
  }
  if (box.itemDescriptionText) box.itemDescriptionText->object().SetActive(false);
  if (box.itemlevel)
    box.itemlevel->SetText("Lv." + Num(item->getLevel()) + " / " +
                           Num(Formula::getEquipmentMaxLevel(item->getQuality())));
  if (box.itemlevelUpCost) box.itemlevelUpCost->SetText(Num(Formula::getUpEquipmentLevelCoinCount(item->getLevel())));
  box.viewButtonPressable = true;
  if (box.viewButton2Text) box.viewButton2Text->SetText(GameText::LangMap(1016));
  box.viewButton2Pressable = true;
  Face(box.ButtonImage(box.viewButton2), InterfaceManager::getMainMenuSprite("button_red"));
  Face(box.ButtonImage(box.levelUpButton),
       InterfaceManager::getEnoughButtonSprite(GameData::HasEnoughCoin(Formula::getUpEquipmentLevelCoinCount(item->getLevel()))));
  box.HasEquip(GameData::getLocalEquipmentId(tab) == item->getId());
  box.object().SetActive(true);
}

// A blank UserItemEquipment with the kind as its id goes into box.data, so the cell names its
// consumable in the same field that holds an owned item on the other tabs.
void MenuManager::FillItem(EquipmentBoxData& box, int32_t kind) {
  auto blank = std::make_shared<UserItemEquipment>();
  blank->setId(kind);
  blank->setIsNewItem(true);
  box.data = blank;
  auto icon = InterfaceManager::getEquipmentIconSprite(EquipmentType::Item, 0, kind);
  Face(box.itemIcon, icon);
  Face(box.itemIconEffect, icon);
  Face(box.starIcon, InterfaceManager::getStarsIcon(0));
  Face(box.itemFrame, InterfaceManager::getMainMenuSprite("equipment_box"));
  // A kind without a database row keeps its cell, with an empty name and description.
  auto row = GameDatabase::itemDatabase.find(kind);
  if (box.itemName) box.itemName->SetText(row == GameDatabase::itemDatabase.end() ? "" : GameText::LangMap(row->second->getName()));
  if (box.typeIcon) box.typeIcon->object().SetActive(false);
  if (box.itemValueText) box.itemValueText->object().SetActive(false);
  if (box.itemDescriptionText) {
    box.itemDescriptionText->object().SetActive(true);
    // A reward value of 20 reads as text 2018 followed by "+ 20 %".
    box.itemDescriptionText->SetText(kind == 0 || row == GameDatabase::itemDatabase.end()
                                         ? ""
                                         : GameText::LangMap(2018) + " + " + Num(row->second->getRewardValue()) + " %");
  }
  const int32_t owned = GameData::getConsumeItemValue(kind);
  if (box.itemlevel) box.itemlevel->SetText("x " + Num(owned));
  box.viewButtonPressable = false;
  if (box.viewButton2Text) box.viewButton2Text->SetText(GameText::LangMap(1017));
  auto timer = GameData::localBonusPotionTimeMap->find(kind);
  // A kind with no timer entry counts as having no time left.
  const int32_t left = timer == GameData::localBonusPotionTimeMap->end() ? 0 : timer->second->getIntValue();
  // Kind 2 with 3 owned and 40 left on its timer is not pressable; once the timer is at 0 it is.
  box.viewButton2Pressable = owned >= 1 && left <= 0 && kind != 0;
  Face(box.ButtonImage(box.viewButton2), InterfaceManager::getEnoughButtonSprite(box.viewButton2Pressable));
  if (box.itemTypeIcon) box.itemTypeIcon->object().SetActive(false);
  box.HasEquip(false);
  box.object().SetActive(true);
}

// All cells are hidden first, because the new tab may need fewer than the last one and the
// leftovers must not stay visible. Cells are not removed here, so the pool keeps the size of the
// largest tab shown.
void MenuManager::RefreshScrollRect() {
  for (auto& box : boxes)
    if (box) box->object().SetActive(false);
  for (size_t i = 0; i < viewButtons.size(); ++i)
    if (viewButtons[i]) {
      const bool open = static_cast<int32_t>(i) == currentView;
      viewButtons[i]->SetSprite(InterfaceManager::getMainMenuSprite(open ? "item_frameSlot_1" : "item_frameSlot"));
      viewButtons[i]->SetColor(open ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1});
    }
  // The items tab has no entry in viewLevelUpTips and so no mark to set. For the others the mark
  // is set even when no tip was showing, which keeps the tab quiet until the menu closes.
  if (currentView >= 0 && currentView < static_cast<int32_t>(viewLevelUpTips.size())) {
    const auto i = static_cast<size_t>(currentView);
    if (viewLevelUpTips[i]) viewLevelUpTips[i]->SetActive(false);
    disableLevelUpTips[i] = true;
    DisableNewTipsButton();
  }
  if (currentView >= 0 && currentView < static_cast<int32_t>(viewNewTips.size()))
    if (auto& tip = viewNewTips[static_cast<size_t>(currentView)]) tip->SetActive(false);

  if (currentView >= 0 && currentView < kItemsTab) {
    auto map = localItem();
    // The cells are hidden by now, so an empty map simply leaves an empty list. The first cell is
    // the template for new ones and must exist.
    if (!map || map->empty() || boxes.empty() || !boxes[0]) return;
    std::vector<int32_t> keys;
    for (const auto& [id, item] : *map) keys.push_back(id);
    // Cell n shows keys[n], so this sort decides the order on screen.
    keys = Formula::SortingDictionaryByKey(keys, SortingLayer::Lower);
    for (size_t n = 0; n < keys.size(); ++n) {
      // With 3 cells and 5 items, n = 3 and n = 4 each clone the first cell. A clone joins the
      // pool for later refreshes, and FillEquipment below replaces what it copied from the
      // template.
      if (n >= boxes.size()) {
        auto* parent = scrollRectOption ? &scrollRectOption->transform() : boxes[0]->object().transform().parent();
        auto& copy = platform::Clone(*boxes[0], parent);
        copy.object().transform().SetLocalScale({1, 1, 1});
        boxes.emplace_back(copy);
      }
      auto item = map->at(keys[n]);
      if (item && boxes[n]) FillEquipment(*boxes[n], item);
    }
  } else if (currentView == kItemsTab) {
    // Kinds 0 to 4 go into the cells of the same index. This path clones nothing, so the pool size
    // is a second limit.
    for (int32_t k = 0; k < 5 && k < static_cast<int32_t>(boxes.size()); ++k)
      if (boxes[static_cast<size_t>(k)]) FillItem(*boxes[static_cast<size_t>(k)], k);
  }
}

// Recolours the buttons in place and leaves the cells' order, texts and tip marks alone, so it can
// run on each coin change.
void MenuManager::RefreshCurrentViewButton() {
  for (EquipmentBoxData* box : ShownBoxes())
    if (box->data)
      Face(box->ButtonImage(box->levelUpButton),
           InterfaceManager::getEnoughButtonSprite(
               GameData::HasEnoughCoin(Formula::getUpEquipmentLevelCoinCount(box->data->getLevel()))));
}

void MenuManager::CheckEnoughToLevelUpEquipment() {
  if (isOpen()) RefreshCurrentViewButton();
  const int32_t step = GameData::localTutorialIndex();
  // Step 9 gives 2 slots, gun and mask; step 11 gives 3. These limits come two steps and one step
  // after the ones that unlock the tabs.
  const int32_t slots = step <= 8 ? 1 : step <= 10 ? 2 : 3;
  bool raised = false;
  for (int32_t i = 0; i < slots; ++i) {
    const auto s = static_cast<size_t>(i);
    auto item = Current(i);
    // A missing current item (an older profile before its basic items) shows no tip.
    if (item && CanLevelUp(*item)) {
      // A muted or current tab does not count towards raised, so it cannot light the HUD tip by
      // itself.
      if (!disableLevelUpTips[s] && i != currentView) {
        if (viewLevelUpTips[s]) viewLevelUpTips[s]->SetActive(true);
        raised = true;
      }
    } else if (viewLevelUpTips[s]) {
      viewLevelUpTips[s]->SetActive(false);
    }
  }
  if (!isOpen() && raised && levelUpTip) levelUpTip->SetActive(true);
}

// The button tip goes on before the range check, so a new item whose tab has no tip of its own is
// still announced.
void MenuManager::SetupNewItemTips(int32_t tab) {
  if (newTip) newTip->SetActive(true);
  if (tab < 0 || tab >= static_cast<int32_t>(viewNewTips.size())) return;
  if (const auto& tip = viewNewTips[static_cast<size_t>(tab)]) tip->SetActive(true);
}

// One tab tip that is still active is enough to keep the button tip on.
void MenuManager::DisableNewTipsButton() {
  for (const auto& tip : viewNewTips)
    if (tip && tip->activeSelf()) return;
  if (newTip) newTip->SetActive(false);
}

}  // namespace game
