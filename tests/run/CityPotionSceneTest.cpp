// The runner's city scene, nothing replaced: an attack potion bought in the
// diamond shop by taps (its item, then the price box's confirm) lands in the
// equipment menu's item tab, where its use button starts its buff.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/PopupMessageBoxData.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "platform/core/Transform.h"
#include "profile/GameData.h"
#include "data/UserSetting.h"

namespace {

using game::GameData;

class CityPotionScene : public testrun::GameSceneFixture {
 protected:
  // Tests the condition before each frame, so one that already holds costs no frames. The last
  // call to done() also catches a condition that came true on the final permitted frame; with
  // limit 60 that is the 60th.
  template <typename F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  // Returns -1 when the map has no entry for this kind, which keeps a missing entry apart from one
  // whose value is 0.
  static int32_t BuffLeft(int32_t kind) {
    auto it = GameData::localBonusPotionTimeMap->find(kind);
    return it == GameData::localBonusPotionTimeMap->end() ? -1 : it->second->getIntValue();
  }
};

TEST_F(CityPotionScene, APotionBoughtInTheShopIsDrunkFromTheItemTab) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::ShopViewHandler* shop = game::ShopViewHandler::instance.get();
  game::MenuManager* menu = game::MenuManager::instance.get();
  game::PopupMessageHandler* popup = game::PopupMessageHandler::instance.get();
  ASSERT_TRUE(hud && shop && menu && popup);
  GameData::setLocalTutorialIndex(18);
  GameData::AddDiamond(30);
  GameData::displayDiamond = GameData::diamond();
  // Both baselines are read after the grant, so the later checks compare differences and hold
  // whatever the profile started with.
  const int32_t diamonds = GameData::diamond();
  const int32_t owned = GameData::getConsumeItemValue(2);

  ASSERT_TRUE(content::PlayerInput::PressButton(hud->shopButton->object()));
  // A press shows its effect only once frames have run, hence the bounded wait after it; a screen
  // that never opens fails here instead of hanging.
  ASSERT_TRUE(FramesUntil([&] { return shop->isOpen(); }, 60));
  Frames(40);
  platform::Transform* item = shop->group->transform().Find("Item0");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(item->object()));
  ASSERT_TRUE(content::PlayerInput::PressButton(item->object()));
  ASSERT_TRUE(FramesUntil([&] { return popup->IsActionMessageOpen(); }, 60));
  Frames(30);
  platform::SceneObject& confirm = popup->actionMessage->confirmButton->object();
  EXPECT_TRUE(content::PlayerInput::IsOnTop(confirm));
  ASSERT_TRUE(content::PlayerInput::PressButton(confirm));
  Frames(30);
  // Exactly one more of consumable 2, so a tap that bought twice would fail too. The price comes
  // from the shop's own lookup for item 0, the same index as Item0.
  EXPECT_EQ(GameData::getConsumeItemValue(2), owned + 1);
  EXPECT_EQ(GameData::diamond(), diamonds - game::ShopViewHandler::getPurchaseItemDiamondValue(0));
  ASSERT_TRUE(content::PlayerInput::PressButton(*shop->closeButton));
  ASSERT_TRUE(FramesUntil([&] { return !shop->isOpen(); }, 60));

  // The item tab's attack potion cell: its use button drinks it.
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  ASSERT_TRUE(FramesUntil([&] { return menu->isOpen(); }, 60));
  Frames(40);
  ASSERT_TRUE(content::PlayerInput::PressButton(menu->viewButtons[3]->object()));
  Frames(5);
  ASSERT_EQ(menu->currentView, 3);
  // Must stop the test here, since boxes[2] below would otherwise read past the end.
  ASSERT_GT(menu->boxes.size(), 2u);
  game::EquipmentBoxData& cell = *menu->boxes[2];
  ASSERT_TRUE(cell.object().activeInHierarchy());
  // Zero, not -1: the buff's entry already exists and has no time on it.
  EXPECT_EQ(BuffLeft(2), 0);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*cell.viewButton2));
  ASSERT_TRUE(content::PlayerInput::PressButton(*cell.viewButton2));
  Frames(5);
  EXPECT_GT(BuffLeft(2), 0);
  // Back to the starting count: with 0 owned at first, the purchase makes 1 and the use returns it
  // to 0.
  EXPECT_EQ(GameData::getConsumeItemValue(2), owned);
}

}  // namespace
