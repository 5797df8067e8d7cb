// The runner's city scene, nothing replaced: the equipment menu's list holds
// more items than its window. The copied cells stand one below the other,
// a cell below the window takes no tap, and a finger's drag of the list
// brings it up so its level-up takes a tap and pops under it; a drag from
// the middle of the list moves it (no button lies over it).
#include <gtest/gtest.h>

#include <memory>

#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "bot/BotHands.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "fx/UIClickEffect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"

namespace {

using game::GameData;

class CityEquipmentListScene : public testrun::GameSceneFixture {
 protected:
  template <typename F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      hands.Update();
      Frames(1);
    }
    return done();
  }
  // Twelve guns of level 1, ids 9001 to 9012 (the newest listed last).
  static void OwnTwelveGuns() {
    for (int32_t id = 9001; id <= 9012; ++id) {
      auto item = std::make_shared<game::UserItemEquipment>();
      item->setId(id);
      item->setType(0);
      item->setLevel(1);
      item->setIsNewItem(false);
      (*GameData::localGunMap)[id] = item;
    }
  }
  content::BotHands hands;
};

TEST_F(CityEquipmentListScene, ACellBelowTheWindowIsDraggedIntoViewAndItsLevelUpTakesATap) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::MenuManager* menu = game::MenuManager::instance.get();
  ASSERT_TRUE(hud && menu);
  GameData::setLocalTutorialIndex(18);
  GameData::AddCoin(100000);
  GameData::displayCoin = GameData::coin();
  // Twelve guns; the last (the newest id, listed last) is worn.
  OwnTwelveGuns();
  GameData::setLocalEquipmentId(0, 9012);

  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  ASSERT_TRUE(FramesUntil([&] { return menu->isOpen(); }, 60));
  Frames(40);
  ASSERT_TRUE(content::PlayerInput::PressButton(menu->viewButtons[0]->object()));
  Frames(5);
  ASSERT_EQ(menu->currentView, 0);
  const auto shown = menu->ShownBoxes();
  ASSERT_GE(shown.size(), 12u);

  // No two shown cells share a place.
  for (size_t a = 0; a < shown.size(); ++a)
    for (size_t b = a + 1; b < shown.size(); ++b) {
      const platform::Rect ra = shown[a]->object().Get<platform::UiRect>()->screenRect();
      const platform::Rect rb = shown[b]->object().Get<platform::UiRect>()->screenRect();
      EXPECT_TRUE(ra.y + ra.height <= rb.y + 0.5f || rb.y + rb.height <= ra.y + 0.5f)
          << "cells " << a << " and " << b << " overlap";
    }

  game::EquipmentBoxData* worn = nullptr;
  for (auto* box : shown)
    if (box->data && box->data->getId() == 9012) worn = box;
  ASSERT_NE(worn, nullptr);
  platform::SceneObject* levelUp = worn->levelUpButton.get();
  ASSERT_NE(levelUp, nullptr);
  EXPECT_FALSE(content::BotHands::CanTap(levelUp)) << "the twelfth cell lies below the list's window";

  // Drag the list up, a finger's stroke at a time, until the cell shows.
  platform::SceneObject& list = menu->scrollRectOption->transform().parent()->object();
  for (int stroke = 0; stroke < 12 && !content::BotHands::CanTap(levelUp); ++stroke) {
    ASSERT_TRUE(FramesUntil([&] { return hands.ready(); }, 120));
    ASSERT_TRUE(hands.Swipe(&list, {0, 300}));
    ASSERT_TRUE(FramesUntil([&] { return !hands.swiping(); }, 120));
    Frames(30);
  }
  ASSERT_TRUE(content::BotHands::CanTap(levelUp));
  const int32_t level = worn->data->getLevel();
  ASSERT_TRUE(FramesUntil([&] { return hands.ready(); }, 120));
  ASSERT_TRUE(hands.Tap(levelUp));
  ASSERT_TRUE(FramesUntil([&] { return worn->data->getLevel() > level; }, 60));
  EXPECT_EQ(menu->currentView, 0) << "the drag tapped no tab";
  // The tapped level-up popped and eases back to its size.
  ASSERT_NE(levelUp->Get<game::UIClickEffect>(), nullptr);
  EXPECT_GT(levelUp->transform().localScale().x, 1.05f);
  Frames(20);
  EXPECT_NEAR(levelUp->transform().localScale().x, 1.0f, 1e-4f);
}

// A finger that goes down in the middle of the list drags the list: no
// button of the menu lies over it.
TEST_F(CityEquipmentListScene, ADragFromTheMiddleOfTheListMovesTheList) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::MenuManager* menu = game::MenuManager::instance.get();
  ASSERT_TRUE(hud && menu);
  GameData::setLocalTutorialIndex(18);
  OwnTwelveGuns();
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  ASSERT_TRUE(FramesUntil([&] { return menu->isOpen(); }, 60));
  Frames(40);
  ASSERT_TRUE(content::PlayerInput::PressButton(menu->viewButtons[0]->object()));
  Frames(5);
  platform::SceneObject& list = menu->scrollRectOption->transform().parent()->object();
  const platform::Rect r = list.Get<platform::UiRect>()->screenRect();
  auto* cells = menu->scrollRectOption->Get<platform::UiRect>();
  const float before = cells->screenRect().y;
  ASSERT_TRUE(FramesUntil([&] { return hands.ready(); }, 120));
  ASSERT_TRUE(hands.SwipeFrom({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, {0, 200}));
  ASSERT_TRUE(FramesUntil([&] { return !hands.swiping(); }, 120));
  Frames(30);
  EXPECT_GT(cells->screenRect().y, before + 100);
  EXPECT_EQ(menu->currentView, 0) << "the drag tapped no tab";
}

}  // namespace
