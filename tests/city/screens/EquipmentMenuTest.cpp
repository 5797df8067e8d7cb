#include "ScreensFixture.h"
#include "city/screens/MenuManager.h"
#include "data/UserSetting.h"
#include "rules/Formula.h"

namespace game::testing {
namespace {

class Menu : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    for (int32_t id : {1016, 1017, 2018}) GameLanguageManager::languageMap[id] = "t";
    for (int32_t i = 0; i < 40; ++i) {
      GameLanguageManager::languageMap[900001 + i] = "bag";
      GameLanguageManager::languageMap[910001 + i] = "mask";
    }
    for (const auto& [id, row] : GameDatabase::itemDatabase) Name(row->getName());
    menu = &Make<MenuManager>("menu");
    menu->group = &platform::SceneObject::Create("menuGroup");
    menu->group->SetActive(false);
    list = &platform::SceneObject::Create("list");
    menu->scrollRectOption = list;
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
    for (auto& tip : menu->viewLevelUpTips) {
      tip = &platform::SceneObject::Create("tabTip");
      tip->SetActive(false);
    }
    menu->levelUpTip = &platform::SceneObject::Create("hudTip");
    menu->levelUpTip->SetActive(false);
  }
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
  static void Coins(int64_t c) {
    GameData::displayCoin = c;
    GameData::AddCoin(c - GameData::coin());
  }
  std::vector<int32_t> ShownIds() const {
    std::vector<int32_t> ids;
    for (auto* box : menu->ShownBoxes()) ids.push_back(box->data->getId());
    return ids;
  }
  MenuManager* menu = nullptr;
  platform::SceneObject* list = nullptr;
};

TEST_F(Menu, CostsAndCaps) {
  const std::pair<int32_t, int64_t> costs[] = {{0, 1}, {1, 3}, {9, 63}};
  for (auto [level, coins] : costs) EXPECT_EQ(Formula::getUpEquipmentLevelCoinCount(level), coins) << level;
  EXPECT_EQ(Formula::getEquipmentMaxLevel(0), 50);
  EXPECT_EQ(Formula::getEquipmentMaxLevel(2), 150);
}

TEST_F(Menu, ListsOldestFirstAndGrowsCellsOnDemand) {
  GameData::localGunMap->clear();
  for (int32_t id : {7, 3, 12}) Item(*GameData::localGunMap, id, 0);
  GameData::setLocalEquipmentId(EquipmentType::Gun, 3);
  GameData::localMaskMap->clear();
  for (int32_t id = 20; id < 26; ++id) Item(*GameData::localMaskMap, id, 1);
  GameData::setLocalEquipmentId(EquipmentType::Mask, 20);
  GameData::setLocalTutorialIndex(18);
  menu->OpenMenuButton();
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{3, 7, 12}));
  menu->SwitchViewButton(1);
  EXPECT_EQ(menu->boxes.size(), 6u);
  EXPECT_EQ(menu->boxes[5]->object().transform().parent(), &list->transform());
  EXPECT_EQ(ShownIds().size(), 6u);
  GameData::localGunMap->clear();
  Item(*GameData::localGunMap, 3, 0);
  menu->SwitchViewButton(0);
  EXPECT_EQ(ShownIds(), std::vector<int32_t>{3});
}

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
  Item(*GameData::localGunMap, 1, 0, 2, 150);
  Item(*GameData::localGunMap, 2, 0, 2, 150);
  GameData::setLocalEquipmentId(EquipmentType::Gun, 1);
  menu->OpenMenuButton();
  auto shown = menu->ShownBoxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->itemlevel->text(), "Lv.150 / 150");
  EXPECT_FALSE(shown[0]->levelUpButton->activeSelf());
  EXPECT_TRUE(shown[0]->maxGroup->activeSelf());
  EXPECT_FALSE(shown[1]->maxGroup->activeSelf());
  EXPECT_TRUE(shown[1]->equipButton->activeSelf());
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
  Coins(62);
  cell->LevelUpButton();
  EXPECT_EQ(GameData::localGunMap->at(1)->getLevel(), 9);
  EXPECT_EQ(GameData::coin(), 62);
  Coins(63);
  cell->LevelUpButton();
  EXPECT_EQ(GameData::localGunMap->at(1)->getLevel(), 10);
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);
  menu->ShownBoxes().at(0)->FreeLevelUpButton();
  EXPECT_EQ(GameData::localGunMap->at(1)->getLevel(), 11);
  EXPECT_EQ(GameData::coin(), 0);
}

TEST_F(Menu, MarksSkipTheCurrentTabAndTabsShownSinceClosing) {
  GameData::setLocalTutorialIndex(9);
  GameData::localCurrentMask()->setLevel(1);
  Coins(3);
  EXPECT_TRUE(menu->viewLevelUpTips[1]->activeSelf());
  EXPECT_FALSE(menu->viewLevelUpTips[0]->activeSelf());  // the tab last shown
  EXPECT_TRUE(menu->levelUpTip->activeSelf());

  menu->levelUpTip->SetActive(false);
  menu->viewLevelUpTips[1]->SetActive(false);
  GameData::setLocalTutorialIndex(8);
  Coins(4);
  EXPECT_FALSE(menu->viewLevelUpTips[1]->activeSelf());
  EXPECT_FALSE(menu->levelUpTip->activeSelf());

  GameData::setLocalTutorialIndex(18);
  menu->OpenMenuButton();
  menu->SwitchViewButton(1);
  menu->SwitchViewButton(0);
  Coins(5);
  EXPECT_FALSE(menu->viewLevelUpTips[1]->activeSelf());  // shown since the last closing
  menu->CloseMenuButton();
  Frames(10);
  Coins(6);
  EXPECT_TRUE(menu->viewLevelUpTips[1]->activeSelf());
}

TEST_F(Menu, DrinkingAPotionStartsItsBuff) {
  GameData::setLocalTutorialIndex(18);
  GameData::AddConsumeItemValue(2, 2 - GameData::getConsumeItemValue(2));
  GameData::AddConsumeItemValue(0, 3 - GameData::getConsumeItemValue(0));
  GameData::localBonusPotionTimeMap->at(2)->setIntValue(0);
  menu->currentView = 3;
  menu->OpenMenuButton();
  auto shown = menu->ShownBoxes();
  ASSERT_EQ(shown.size(), 4u);  // four cells in this scene
  EXPECT_FALSE(shown[0]->viewButton2Pressable);  // the respawn potion is used elsewhere
  EXPECT_TRUE(shown[2]->viewButton2Pressable);
  EXPECT_EQ(shown[2]->itemlevel->text(), "x 2");
  shown[2]->ViewButton();
  EXPECT_EQ(GameData::getConsumeItemValue(2), 1);
  EXPECT_EQ(GameData::localBonusPotionTimeMap->at(2)->getIntValue(), 300);
  EXPECT_FALSE(menu->ShownBoxes()[2]->viewButton2Pressable);
  menu->ShownBoxes()[2]->ViewButton();  // still running: nothing
  EXPECT_EQ(GameData::getConsumeItemValue(2), 1);
  menu->ShownBoxes()[0]->ViewButton();
  EXPECT_EQ(GameData::getConsumeItemValue(0), 3);
}

}  // namespace
}  // namespace game::testing
