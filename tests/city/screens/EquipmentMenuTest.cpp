/*
 * Covers the equipment menu: its list of cells, its tabs, the level-up marks, and the detail box
 * that levels up, re-rolls, sells and equips one item. The fixtures build the screens by hand with
 * the parts the handlers read, then tests put items into the GameData maps and press buttons by
 * calling the handlers. Results are read from both sides, the profile data and the labels. The
 * tutorial index gates tabs, marks and sales, so a test sets it before the action it concerns.
 * Paid actions are tried one unit short where the exact price matters, to show that a refusal
 * changes nothing.
 */
#include "ScreensFixture.h"
#include "city/CharacterContent.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/MenuManager.h"
#include "city/screens/MenuViewGuninfoHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "data/UserSetting.h"
#include "platform/base/TextFormat.h"
#include "profile/UserItemEquipmentType.h"
#include "rules/Formula.h"

namespace game::testing {
namespace {

// A menu with four cells and hidden level-up tips. Its helpers create items and set the coins to
// an exact amount.
class Menu : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    for (int32_t id : {1016, 1017, 2018}) GameLanguageManager::languageMap[id] = "t";
    for (int32_t i = 0; i < 40; ++i) {
      GameLanguageManager::languageMap[900001 + i] = "bag";
      GameLanguageManager::languageMap[910001 + i] = "mask";
    }
    // Gives the item rows their name texts, so the cells can show names without running into
    // missing ids.
    for (const auto& [id, row] : GameDatabase::itemDatabase) Name(row->getName());
    menu = &Make<MenuManager>("menu");
    menu->group = &platform::SceneObject::Create("menuGroup");
    menu->group->SetActive(false);
    list = &platform::SceneObject::Create("list");
    menu->scrollRectOption = list;
    // Four cells stand in the list at the start. A tab with more items makes the menu add cells of
    // its own under the same parent.
    for (int i = 0; i < 4; ++i) {
      auto& box = platform::SceneObject::Create("cell", list).Add<EquipmentBoxData>();
      box.itemlevel = Make<platform::Label>("level");
      box.itemlevelUpCost = Make<platform::Label>("cost");
      box.levelUpButton = &platform::SceneObject::Create("levelUp");
      box.equipButton = &platform::SceneObject::Create("equip");
      box.viewButton2 = &platform::SceneObject::Create("view2");
      box.maxGroup = &platform::SceneObject::Create("max");
      menu->boxes.emplace_back(box);
    }
    // The tips start hidden, so one that is active later was switched on by the menu.
    for (auto& tip : menu->viewLevelUpTips) {
      tip = &platform::SceneObject::Create("tabTip");
      tip->SetActive(false);
    }
    menu->levelUpTip = &platform::SceneObject::Create("hudTip");
    menu->levelUpTip->SetActive(false);
  }
  // Stores the item under its id, replacing an item already there, and returns the same shared
  // object, so a test can watch changes made by the menu. The new mark is off because a new item
  // shows just its view button.
  static std::shared_ptr<UserItemEquipment> Item(IntMap<UserItemEquipment>& map, int32_t id, int32_t type,
                                                 int32_t quality = 0, int32_t level = 1) {
    auto item = std::make_shared<UserItemEquipment>();
    item->setId(id);
    item->setType(type);
    item->setQuality(quality);
    item->setLevel(level);
    item->setIsNewItem(false);
    map[id] = item;
    return item;
  }
  // Brings the real and the shown coins to c. AddCoin takes a difference, so going from 500 to 62
  // adds -438.
  static void Coins(int64_t c) {
    GameData::displayCoin = c;
    GameData::AddCoin(c - GameData::coin());
  }
  // Ids of the visible cells in display order; cells kept from a longer tab are not among them.
  std::vector<int32_t> ShownIds() const {
    std::vector<int32_t> ids;
    for (auto* box : menu->ShownBoxes()) ids.push_back(box->data->getId());
    return ids;
  }
  MenuManager* menu = nullptr;
  platform::SceneObject* list = nullptr;
};

TEST_F(Menu, CostsAndCaps) {
  // Pairs of current level and the price of the next one: going from level 9 to 10 costs 63.
  const std::pair<int32_t, int64_t> costs[] = {{0, 1}, {1, 3}, {9, 63}};
  for (auto [level, coins] : costs) EXPECT_EQ(Formula::getUpEquipmentLevelCoinCount(level), coins) << level;
  // The cap grows by 50 with each quality step: quality 0 ends at 50 and quality 2 at 150.
  EXPECT_EQ(Formula::getEquipmentMaxLevel(0), 50);
  EXPECT_EQ(Formula::getEquipmentMaxLevel(2), 150);
}

TEST_F(Menu, ListsOldestFirstAndGrowsCellsOnDemand) {
  GameData::localGunMap->clear();
  // The ids go in as 7, 3, 12 so that the expected order 3, 7, 12 shows sorting by id, not the
  // order of insertion.
  for (int32_t id : {7, 3, 12}) Item(*GameData::localGunMap, id, 0);
  GameData::setLocalEquipmentId(EquipmentType::Gun, 3);
  GameData::localMaskMap->clear();
  for (int32_t id = 20; id < 26; ++id) Item(*GameData::localMaskMap, id, 1);
  GameData::setLocalEquipmentId(EquipmentType::Mask, 20);
  // Index 18 lies past the steps that lock tabs, so the switch to the masks below is not refused.
  GameData::setLocalTutorialIndex(18);
  menu->OpenMenuButton();
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{3, 7, 12}));
  menu->SwitchViewButton(1);
  // Six masks need two more cells than the four at hand, and the new ones must hang under the list
  // like the rest.
  EXPECT_EQ(menu->boxes.size(), 6u);
  EXPECT_EQ(menu->boxes[5]->object().transform().parent(), &list->transform());
  EXPECT_EQ(ShownIds().size(), 6u);
  // Going back to a single gun leaves five cells unused. They have to be hidden, or old masks
  // would still show up in the ids.
  GameData::localGunMap->clear();
  Item(*GameData::localGunMap, 3, 0);
  menu->SwitchViewButton(0);
  EXPECT_EQ(ShownIds(), std::vector<int32_t>{3});
}

// Tab 1 is refused at tutorial index 6 and opens at 7. Tab 2 is still refused at 7 and is open at
// 10. A refused switch leaves currentView as it was.
TEST_F(Menu, TabsFollowTheTutorial) {
  GameData::setLocalTutorialIndex(6);
  menu->SwitchViewButton(1);
  EXPECT_EQ(menu->currentView, 0);
  GameData::setLocalTutorialIndex(7);
  menu->SwitchViewButton(1);
  EXPECT_EQ(menu->currentView, 1);
  menu->SwitchViewButton(2);
  EXPECT_EQ(menu->currentView, 1);
  menu->SwitchViewButton(4);
  EXPECT_EQ(menu->currentView, 1);
  GameData::setLocalTutorialIndex(10);
  menu->SwitchViewButton(2);
  EXPECT_EQ(menu->currentView, 2);
}

TEST_F(Menu, ACappedGunShowsItsMarkOnlyWhenEquipped) {
  GameData::localGunMap->clear();
  // Both guns sit at the cap for quality 2, which is 150, so being equipped is the one thing that
  // differs between the two cells.
  Item(*GameData::localGunMap, 1, 0, 2, 150);
  Item(*GameData::localGunMap, 2, 0, 2, 150);
  GameData::setLocalEquipmentId(EquipmentType::Gun, 1);
  menu->OpenMenuButton();
  auto shown = menu->ShownBoxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->itemlevel->text(), "Lv.150 / 150");
  EXPECT_FALSE(shown[0]->levelUpButton->activeSelf());
  EXPECT_TRUE(shown[0]->maxGroup->activeSelf());
  // The cell that is not equipped offers its equip button and no cap mark.
  EXPECT_FALSE(shown[1]->maxGroup->activeSelf());
  EXPECT_TRUE(shown[1]->equipButton->activeSelf());
  // With a million coins, the refusal below can only be due to the cap.
  Coins(1000000);
  shown[0]->LevelUpButton();  // at the cap: refused
  EXPECT_EQ(GameData::coin(), 1000000);
  EXPECT_EQ(GameData::localGunMap->at(1)->getLevel(), 150);
}

TEST_F(Menu, LevelUpPaysExactlyAndOneCoinShortChangesNothing) {
  GameData::localGunMap->clear();
  Item(*GameData::localGunMap, 1, 0, 0, 9);
  GameData::setLocalEquipmentId(EquipmentType::Gun, 1);
  menu->OpenMenuButton();
  auto* cell = menu->ShownBoxes().at(0);
  EXPECT_EQ(cell->itemlevelUpCost->text(), "63");
  // 62 coins are one short of the price 63, and neither the level nor the coins may move. With 63
  // the raise goes through and both counters end at 0.
  Coins(62);
  cell->LevelUpButton();
  EXPECT_EQ(GameData::localGunMap->at(1)->getLevel(), 9);
  EXPECT_EQ(GameData::coin(), 62);
  Coins(63);
  cell->LevelUpButton();
  EXPECT_EQ(GameData::localGunMap->at(1)->getLevel(), 10);
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);
  // The free raise works with no coins at all and takes the gun from 10 to 11. The cell is fetched
  // again because the list may have been filled anew after the paid raise.
  menu->ShownBoxes().at(0)->FreeLevelUpButton();
  EXPECT_EQ(GameData::localGunMap->at(1)->getLevel(), 11);
  EXPECT_EQ(GameData::coin(), 0);
}

TEST_F(Menu, MarksSkipTheCurrentTabAndTabsShownSinceClosing) {
  GameData::setLocalTutorialIndex(9);
  // A level 1 mask needs 3 coins for its next level, so the 3 coins set next are just enough to
  // earn a mark.
  GameData::localCurrentMask()->setLevel(1);
  Coins(3);
  EXPECT_TRUE(menu->viewLevelUpTips[1]->activeSelf());
  EXPECT_FALSE(menu->viewLevelUpTips[0]->activeSelf());  // the tab last shown
  EXPECT_TRUE(menu->levelUpTip->activeSelf());

  // The tips are lowered by hand, since the next check is whether they are raised again. At
  // tutorial index 8 they stay down although the coins suffice.
  menu->levelUpTip->SetActive(false);
  menu->viewLevelUpTips[1]->SetActive(false);
  GameData::setLocalTutorialIndex(8);
  Coins(4);
  EXPECT_FALSE(menu->viewLevelUpTips[1]->activeSelf());
  EXPECT_FALSE(menu->levelUpTip->activeSelf());

  GameData::setLocalTutorialIndex(18);
  menu->OpenMenuButton();
  // Visiting tab 1 and returning makes it a tab already seen, so more coins no longer mark it
  // until the menu has been closed.
  menu->SwitchViewButton(1);
  menu->SwitchViewButton(0);
  Coins(5);
  EXPECT_FALSE(menu->viewLevelUpTips[1]->activeSelf());  // shown since the last closing
  menu->CloseMenuButton();
  // Frames are stepped so that the closing can finish before the coins change again.
  Frames(10);
  Coins(6);
  EXPECT_TRUE(menu->viewLevelUpTips[1]->activeSelf());
}

TEST_F(Menu, DrinkingAPotionStartsItsBuff) {
  GameData::setLocalTutorialIndex(18);
  // The call adds to the stock, so the current count is subtracted to land on exactly 2, whatever
  // the new profile holds.
  GameData::AddConsumeItemValue(2, 2 - GameData::getConsumeItemValue(2));
  GameData::AddConsumeItemValue(0, 3 - GameData::getConsumeItemValue(0));
  // No time is left on this buff, otherwise the potion could not be drunk.
  GameData::localBonusPotionTimeMap->at(2)->setIntValue(0);
  // Set before opening, so the menu comes up on the consumables.
  menu->currentView = 3;
  menu->OpenMenuButton();
  auto shown = menu->ShownBoxes();
  ASSERT_EQ(shown.size(), 4u);  // four cells in this scene
  EXPECT_FALSE(shown[0]->viewButton2Pressable);  // the respawn potion is used elsewhere
  EXPECT_TRUE(shown[2]->viewButton2Pressable);
  EXPECT_EQ(shown[2]->itemlevel->text(), "x 2");
  // Here the view button drinks the potion: the stock falls from 2 to 1 and the buff time becomes
  // 300.
  shown[2]->ViewButton();
  EXPECT_EQ(GameData::getConsumeItemValue(2), 1);
  EXPECT_EQ(GameData::localBonusPotionTimeMap->at(2)->getIntValue(), 300);
  EXPECT_FALSE(menu->ShownBoxes()[2]->viewButton2Pressable);
  // A running buff blocks a second drink, so the stock stays at 1. The respawn potion in cell 0
  // cannot be drunk from here either and keeps its 3.
  menu->ShownBoxes()[2]->ViewButton();  // still running: nothing
  EXPECT_EQ(GameData::getConsumeItemValue(2), 1);
  menu->ShownBoxes()[0]->ViewButton();
  EXPECT_EQ(GameData::getConsumeItemValue(0), 3);
}

// Adds the detail box and the popup to the menu, so tests can read toasts, answer the sale
// question and follow a change from the box back to the list.
class Detail : public Menu {
 protected:
  void SetUp() override {
    Menu::SetUp();
    for (int32_t id : {1010, 1011, 1012, 5030, 5031}) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    for (const auto& [id, row] : GameDatabase::equirpmentSpecialEffectMap) Name(row->getName());
    popup = &Make<PopupMessageHandler>("popup");
    popup->messageText = Make<platform::Label>("toast");
    popup->frame = Make<platform::UiRect>("toastFrame");
    auto& confirm = Make<PopupMessageBoxData>("confirm");
    confirm.contant = Make<platform::Label>("content");
    confirm.object().SetActive(false);
    popup->actionMessage = confirm;
    box = &Make<MenuViewDetailBoxData>("detail");
    // The box starts hidden, so isOpen() turns true only through StartDetail or a cell's view
    // button.
    box->object().SetActive(false);
    box->titleText = Make<platform::Label>("title");
    box->titleFrame = Make<platform::UiRect>("titleFrame");
    box->itemName = Make<platform::Label>("name");
    box->itemLevel = Make<platform::Label>("level");
    box->itemValue = Make<platform::Label>("value");
    box->modelGroup = &platform::SceneObject::Create("modelGroup");
    box->bonusGroup = &platform::SceneObject::Create("bonus");
    for (int i = 0; i < 4; ++i) {
      box->bonusFrame.emplace_back(Make<platform::Image>("line"));
      box->bonusText.emplace_back(Make<platform::Label>("lineText"));
    }
    box->sellCoinText = Make<platform::Label>("sellCoins");
    box->sellButton = Make<platform::Image>("sell");
    box->resetBonusText = Make<platform::Label>("reroll");
    box->fastLevelupGroup = &platform::SceneObject::Create("fast");
    box->fastLevelUpText = Make<platform::Label>("fastText");
    box->fastLevelUpCostText = Make<platform::Label>("fastCost");
    box->gunGroup = &platform::SceneObject::Create("gun");
    // The menu needs this link for a cell to open the box, as ACellOpensTheBoxAndClearsTheNewMark
    // does.
    menu->detailBox = *box;
    // Past the lock on selling, which ends at index 11. Tests about the lock set a lower index
    // themselves.
    GameData::setLocalTutorialIndex(18);
  }
  // Steps some frames for the toast to appear, then takes its text and empties the label, so the
  // next call cannot pick up an old message.
  std::string Toasted() const {
    Frames(15);
    std::string t = popup->messageText->text();
    popup->messageText->SetText("");
    return t;
  }
  // Puts one special effect on the item: key is its place in the item's map, while kind selects
  // the effect and value its strength.
  static void Effect(UserItemEquipment& item, int32_t key, int32_t kind, int32_t value) {
    auto e = std::make_shared<UserItemEquipmentType>();
    e->setSpecialtype(kind);
    e->setSpecialValue(value);
    (*item.getSpecialEffectMap())[key] = e;
  }
  // Sets the real and the shown diamonds to d, by adding the difference as Coins does.
  static void Diamonds(int32_t d) {
    GameData::displayDiamond = d;
    GameData::AddDiamond(d - GameData::diamond());
  }
  PopupMessageHandler* popup = nullptr;
  MenuViewDetailBoxData* box = nullptr;
};

TEST_F(Detail, PricesAndTheTenLevelRaise) {
  // The price of ten levels is the sum of the ten single prices, here 256 from level 0 to 10.
  EXPECT_EQ(Formula::getUpEquipment10LevelCoinCount(0), 1 + 3 + 7 + 12 + 18 + 25 + 33 + 42 + 52 + 63);
  // The sale pays two coins a level, so 40 gives 80 and the level 90 mask below gives 180.
  EXPECT_EQ(Formula::getSellEquipmentCoin(40), 80);
  // A re-roll costs five diamonds times one more than the number already done: 5 at first, 20
  // after three.
  EXPECT_EQ(Formula::getResetEquipmentBonusByDiamond(0), 5);
  EXPECT_EQ(Formula::getResetEquipmentBonusByDiamond(3), 20);

  // Quality 1 caps at 100, so level 90 leaves exactly the ten levels that the fast raise needs.
  auto mask = Item(*GameData::localMaskMap, 500, 1, 1, 90);
  box->StartDetail(1, 500);
  EXPECT_TRUE(box->isOpen());
  EXPECT_EQ(box->titleText->text(), "t1011");
  EXPECT_EQ(box->itemLevel->text(), "Lv.90");
  EXPECT_EQ(box->itemValue->text(), std::to_string(Formula::getEquipmentValueByLevel(1, 90)));
  EXPECT_EQ(box->sellCoinText->text(), "180");
  EXPECT_EQ(box->resetBonusText->text(), "5");
  EXPECT_TRUE(box->fastLevelupGroup->activeSelf());
  EXPECT_EQ(box->fastLevelUpText->text(), "t2060 Lv.100");
  EXPECT_FALSE(box->gunGroup->activeSelf());
  const int64_t cost = Formula::getUpEquipment10LevelCoinCount(90);
  EXPECT_EQ(box->_fastCost, cost);
  // One coin short: the toast and nothing else.
  Coins(cost - 1);
  box->LevelUp10Button();
  EXPECT_EQ(Toasted(), "t5001");
  EXPECT_EQ(mask->getLevel(), 90);
  Coins(cost);
  box->LevelUp10Button();
  EXPECT_EQ(mask->getLevel(), 100);
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);
  EXPECT_FALSE(box->fastLevelupGroup->activeSelf());  // no ten levels left under the cap
  // Coins are plentiful again, which leaves the cap as the reason for the refusal.
  Coins(1000000);
  box->LevelUp10Button();  // refused: it would pass the cap
  EXPECT_EQ(mask->getLevel(), 100);
  // From 91 a raise would end at 101, over the cap of 100, so the offer must stay hidden even with
  // nine levels left.
  mask->setLevel(91);
  box->Refresh();
  EXPECT_FALSE(box->fastLevelupGroup->activeSelf());
}

TEST_F(Detail, EffectLinesAndTitleFrame) {
  std::string line;
  // Effect 7 is a plain amount in yellow and effect 6 a percentage in cyan. Kind 10 has no line,
  // and the false result tells the caller so.
  ASSERT_TRUE(MenuViewDetailBoxData::EffectLine(7, 25, line));
  const std::string hp = "name" + std::to_string(GameDatabase::equirpmentSpecialEffectMap.at(7)->getName());
  EXPECT_EQ(line, "+ <color=yellow>25</color>  " + hp);
  ASSERT_TRUE(MenuViewDetailBoxData::EffectLine(6, 12, line));
  const std::string coin = "name" + std::to_string(GameDatabase::equirpmentSpecialEffectMap.at(6)->getName());
  EXPECT_EQ(line, "+ <color=cyan>12</color> %  " + coin);
  EXPECT_FALSE(MenuViewDetailBoxData::EffectLine(10, 1, line));

  auto bag = Item(*GameData::localBagMap, 600, 2, 0, 1);
  box->StartDetail(2, 600);
  EXPECT_FALSE(box->bonusGroup->activeSelf());
  // Without effects the bonus group is hidden and the title frame's height offset is -300; with
  // effects it becomes -130.
  EXPECT_FLOAT_EQ(box->titleFrame->sizeDelta().y, -300);
  EXPECT_FALSE(box->resetBonusPressable);
  // There are enough diamonds for a re-roll, so the press is refused because the bag has no
  // effects.
  Diamonds(100);
  box->ResetBonusButton();  // nothing to re-roll
  EXPECT_EQ(GameData::diamond(), 100);
  // Three effects get keys and kinds 0 to 2 and values 10 to 12, so the second line must show 11
  // and the fourth line stays hidden.
  for (int32_t k = 0; k < 3; ++k) Effect(*bag, k, k, 10 + k);
  box->Refresh();
  EXPECT_TRUE(box->bonusGroup->activeSelf());
  EXPECT_FLOAT_EQ(box->titleFrame->sizeDelta().y, -130);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(box->bonusFrame[i]->object().activeSelf(), i < 3) << i;
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the effect's name open.
  EXPECT_EQ(box->bonusText[1]->text().rfind("+ <color=cyan>11</color> %  ", 0), 0u);
}

TEST_F(Detail, ReRollsCostFiveMoreEachTime) {
  auto gun = Item(*GameData::localGunMap, 700, 0, 3, 10);
  for (int32_t k = 0; k < 2; ++k) Effect(*gun, k, 8, 5);
  box->StartDetail(0, 700);
  EXPECT_TRUE(box->gunGroup->activeSelf());
  EXPECT_EQ(box->titleText->text(), "t1010");
  // One diamond short of the first price of 5: a toast appears, and the refresh count stays at 0.
  Diamonds(4);
  box->ResetBonusButton();
  EXPECT_EQ(Toasted(), "t5002");
  EXPECT_EQ(gun->getRefreshCount(), 0);
  // 15 diamonds pay for exactly two re-rolls: 5 leaves 10, then 10 leaves 0, and the label moves
  // on to 15.
  Diamonds(15);
  box->ResetBonusButton();
  EXPECT_EQ(gun->getRefreshCount(), 1);
  EXPECT_EQ(gun->getSpecialEffectMap()->size(), 2u);  // the same number of effects
  EXPECT_EQ(GameData::diamond(), 10);
  EXPECT_EQ(box->resetBonusText->text(), "10");
  box->ResetBonusButton();
  EXPECT_EQ(GameData::diamond(), 0);
  EXPECT_EQ(GameData::displayDiamond, 0);
  EXPECT_EQ(box->resetBonusText->text(), "15");
}

TEST_F(Detail, SellingAndEquipping) {
  GameData::localGunMap->clear();
  Item(*GameData::localGunMap, 1, 0, 0, 1);
  // Qualities 5 and 6 lie on either side of the point from which a sale asks for confirmation.
  Item(*GameData::localGunMap, 102, 0, 5, 40);
  Item(*GameData::localGunMap, 103, 0, 6, 40);
  GameData::setLocalEquipmentId(EquipmentType::Gun, 1);
  // The menu is open during the sales, so the list can be checked for dropping the sold gun.
  menu->OpenMenuButton();
  Coins(0);
  // The equipped gun is neither sold nor equipped again.
  box->StartDetail(0, 1);
  box->SellButton();
  EXPECT_EQ(Toasted(), "t5030");
  box->EquirpButton();
  EXPECT_EQ(Toasted(), "t5031");
  EXPECT_EQ(GameData::localGunMap->count(1), 1u);
  // Below quality 6 the sale is at once: level 40 pays 80.
  box->StartDetail(0, 102);
  box->SellButton();
  EXPECT_EQ(GameData::localGunMap->count(102), 0u);
  EXPECT_EQ(GameData::coin(), 80);
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{1, 103}));
  // From quality 6 it asks first; no keeps it, yes sells.
  box->StartDetail(0, 103);
  box->SellButton();
  EXPECT_EQ(GameData::localGunMap->count(103), 1u);
  ASSERT_TRUE(popup->IsActionMessageOpen());
  // No closes the question but leaves the box on gun 103, so the next press of the sell button
  // asks again.
  popup->ActionMessageCallBack(false);
  EXPECT_EQ(GameData::localGunMap->count(103), 1u);
  box->SellButton();
  popup->ActionMessageCallBack(true);
  EXPECT_EQ(GameData::localGunMap->count(103), 0u);
  // 80 from the first sale and 80 from this one, as both guns were level 40.
  EXPECT_EQ(GameData::coin(), 160);
  // Equipping from the box.
  Item(*GameData::localGunMap, 104, 0, 0, 1);
  box->StartDetail(0, 104);
  box->EquirpButton();
  EXPECT_EQ(GameData::getLocalEquipmentId(EquipmentType::Gun), 104);
  EXPECT_FALSE(box->isOpen());
}

TEST_F(Detail, EquippingDressesThePlayersFigure) {
  content::RegisterCityFxContent();
  content::RegisterCharacterTemplates();
  // Equipping has to reach a figure in the world, so the scene gets a BattleManager whose player
  // list holds one character with a rig.
  auto& battle = Make<BattleManager>("battle");
  auto& player = Make<HumanController>("player");
  battle.players = {platform::Ref<HumanController>(player)};
  HumanBodyNode& rig = content::AddCharacterRig(player.object(), "Prefabs/Character/Character/Character_0");
  auto maskMesh = [&rig] {
    auto* slot = rig.slot(HumanEquipmentType::Mask);
    return slot && slot->sharedMesh() ? slot->sharedMesh()->name : std::string("<none>");
  };
  GameData::localMaskMap->clear();
  // The mesh follows the item's index, not its id: mask 901 with index 3 wears mesh "3", and 902
  // with index 5 wears mesh "5".
  Item(*GameData::localMaskMap, 901, 1, 0, 1)->setIndex(3);
  Item(*GameData::localMaskMap, 902, 1, 0, 1)->setIndex(5);
  GameData::setLocalEquipmentId(EquipmentType::Mask, 901);
  menu->currentView = 1;
  menu->OpenMenuButton();
  // From a cell: the second mask goes on.
  menu->ShownBoxes().at(1)->EquipButton();
  EXPECT_EQ(GameData::getLocalEquipmentId(EquipmentType::Mask), 902);
  EXPECT_EQ(maskMesh(), "5");
  // From the detail box: back to the first.
  box->StartDetail(1, 901);
  box->EquirpButton();
  EXPECT_EQ(GameData::getLocalEquipmentId(EquipmentType::Mask), 901);
  EXPECT_EQ(maskMesh(), "3");
}

TEST_F(Detail, TheSaleWaitsForTheTutorial) {
  Item(*GameData::localBagMap, 800, 2, 0, 40);
  GameData::setLocalTutorialIndex(10);
  box->StartDetail(2, 800);
  EXPECT_FALSE(box->sellButton->object().activeSelf());
  // Hiding the button is not enough: the handler is called directly here and must refuse as well,
  // so the bag stays in the map.
  box->SellButton();
  EXPECT_EQ(GameData::localBagMap->count(800), 1u);
  // Index 11 is the first at which selling is open. The box is started again so that it takes up
  // the new index.
  GameData::setLocalTutorialIndex(11);
  box->StartDetail(2, 800);
  EXPECT_TRUE(box->sellButton->object().activeSelf());
}

TEST_F(Detail, ACellOpensTheBoxAndClearsTheNewMark) {
  GameData::localMaskMap->clear();
  auto mask = Item(*GameData::localMaskMap, 900, 1, 0, 1);
  GameData::setLocalEquipmentId(EquipmentType::Mask, 900);
  mask->setIsNewItem(true);
  menu->currentView = 1;
  menu->OpenMenuButton();
  auto* cell = menu->ShownBoxes().at(0);
  EXPECT_TRUE(cell->viewButton2->activeSelf());  // a new item shows only its view button
  cell->ViewButton();
  EXPECT_FALSE(mask->getIsNewItem());
  EXPECT_TRUE(box->isOpen());
  // The box holds the very object from the map, not a copy, so changes made through the box reach
  // the profile.
  EXPECT_EQ(box->_userTemp, mask);
  menu->CloseMenuButton();
  Frames(10);
  menu->OpenMenuButton();
  EXPECT_FALSE(box->isOpen());  // the menu opens with the box hidden
}

TEST_F(Detail, GunInformationRows) {
  // The rows are built from these label ids. Each reads "t" plus its id, so the expected lines
  // below name the ids used.
  for (int32_t id : {1032, 1034, 1035, 1036, 1037, 1038, 2003, 2045}) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
  auto& info = Make<MenuViewGuninfoHandler>("gunInfo");
  // One row for each of the four gun types 0 to 3; the row's place is the key into
  // gunInformationMap.
  for (int i = 0; i < 4; ++i) {
    auto& row = Make<GunInfoBoxData>("row");
    row.damageText = Make<platform::Label>("damage");
    row.speedText = Make<platform::Label>("speed");
    row.bulletText = Make<platform::Label>("bullets");
    info.gunInfoBoxes.emplace_back(row);
  }
  info.StartButton();
  // The second part of the line is the damage grade. Rows 0 and 3 share text 2003, while rows 1
  // and 2 have their own.
  EXPECT_EQ(info.gunInfoBoxes[0]->damageText->text(), "t1036: t2003");
  EXPECT_EQ(info.gunInfoBoxes[1]->damageText->text(), "t1036: t1037");
  EXPECT_EQ(info.gunInfoBoxes[2]->damageText->text(), "t1036: t1038");
  EXPECT_EQ(info.gunInfoBoxes[3]->damageText->text(), "t1036: t2003");
  // The expected numbers are read from the table, so a change of a gun's values does not break the
  // test; only the wording and the number format are fixed here.
  const auto& g = *GameDatabase::gunInformationMap.at(2);
  EXPECT_EQ(info.gunInfoBoxes[2]->bulletText->text(), "t1034: " + std::to_string(g.getBulletCount()));
  EXPECT_EQ(info.gunInfoBoxes[2]->speedText->text(), "t1032: " + platform::TextFormat::ToText(g.getHitTime()) + " S");
}

}  // namespace
}  // namespace game::testing
