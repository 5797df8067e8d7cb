// The runner's own city scene, nothing replaced: each top screen opens from
// its HUD button through the input system and stays open until it is closed,
// the empty-screen catcher follows them, and the fly-ins the screens start
// are drawn by the scene's effect manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "WiringCheck.h"
#include "city/screens/BossStageAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MapRewardBoxHandler.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/PoliceRewardHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/screens/TopUIViewType.h"
#include "fx/VisualEffectManager.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/GameData.h"
#include "rules/UnitValue.h"

namespace {

using game::InterfaceManager;
using game::TopUIViewType;

class CityScreenWiring : public testrun::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    if (HasFatalFailure()) return;
    hud = InterfaceManager::instance.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->emptyScreenButton);
  }
  // A tap beside the screens lands on the catcher: its click.
  void TapBeside() {
    hud->emptyScreenButton->Get<platform::Button>()->onClick.Raise();
    Frames(3);
  }
  static int ActiveChildren(platform::SceneObject& layer) {
    int n = 0;
    for (platform::Transform* child : layer.transform().children())
      if (child->object().activeSelf()) ++n;
    return n;
  }

  InterfaceManager* hud = nullptr;
};

TEST_F(CityScreenWiring, EveryTopScreenOpensFromItsButtonAndStaysOpenUntilClosed) {
  struct Case {
    const char* name;
    platform::Ref<platform::SceneObject> button;
    TopUIViewType type;
  };
  const Case cases[] = {
      {"shopButton", hud->shopButton ? platform::Ref<platform::SceneObject>(hud->shopButton->object()) : nullptr,
       TopUIViewType::Shop},
      {"talentButton", hud->talentButton ? platform::Ref<platform::SceneObject>(hud->talentButton->object()) : nullptr,
       TopUIViewType::Talent},
      {"carButton", hud->carButton ? platform::Ref<platform::SceneObject>(hud->carButton->object()) : nullptr,
       TopUIViewType::Car},
      {"characterButton", hud->characterButton, TopUIViewType::Menu},
      {"buddyButton", hud->buddyButton, TopUIViewType::Buddy},
      {"teamButton", hud->teamButton, TopUIViewType::Teammate},
  };
  const int64_t errors = platform::Log::Count(platform::LogLevel::Error);
  for (const Case& c : cases) {
    ASSERT_TRUE(c.button) << c.name;
    ASSERT_TRUE(InterfaceManager::HasTopScreen(c.type)) << c.name;
    EXPECT_FALSE(hud->emptyScreenButton->activeSelf()) << c.name;
    ASSERT_TRUE(content::PlayerInput::PressButton(*c.button)) << c.name;
    // Well after every slide has ended, the screen is still open.
    Frames(180);
    EXPECT_TRUE(InterfaceManager::IsTopScreenOpen(c.type)) << c.name;
    EXPECT_TRUE(InterfaceManager::IsOpenedUI()) << c.name;
    EXPECT_TRUE(hud->emptyScreenButton->activeSelf()) << c.name;
    // The catcher lies over the HUD's buttons while a screen is open.
    EXPECT_FALSE(content::PlayerInput::IsOnTop(*c.button)) << c.name;
    TapBeside();
    Frames(30);
    EXPECT_FALSE(InterfaceManager::IsTopScreenOpen(c.type)) << c.name;
    EXPECT_FALSE(InterfaceManager::IsOpenedUI()) << c.name;
    EXPECT_FALSE(hud->emptyScreenButton->activeSelf()) << c.name;
  }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors);
}

TEST_F(CityScreenWiring, AScreenOpenedOverAnotherTakesItsPlace) {
  ASSERT_TRUE(content::PlayerInput::PressButton(hud->carButton->object()));
  Frames(60);
  ASSERT_TRUE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Car));
  // The HUD opens the shop over the car screen (its button lies under the catcher).
  hud->shopButton->object().Get<platform::Button>()->onClick.Raise();
  Frames(180);
  EXPECT_TRUE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Shop));
  EXPECT_FALSE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Car));
  EXPECT_TRUE(hud->emptyScreenButton->activeSelf());
  // The equipment menu closes through its own slide when the buddy screen opens.
  hud->CloseTopUIInterface();
  Frames(30);
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  Frames(60);
  ASSERT_TRUE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Menu));
  hud->buddyButton->Get<platform::Button>()->onClick.Raise();
  Frames(180);
  EXPECT_TRUE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Buddy));
  EXPECT_FALSE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Menu));
  EXPECT_TRUE(hud->emptyScreenButton->activeSelf());
}

TEST_F(CityScreenWiring, TheScreensFlyInsAreDrawnAndLandOnTheCounters) {
  game::VisualEffectManager* fx = game::VisualEffectManager::instance.get();
  ASSERT_NE(fx, nullptr);
  ASSERT_TRUE(fx->boxGroup);
  Frames(600);  // the counters have caught up with the purse
  const int32_t diamonds = game::GameData::diamond();
  ASSERT_EQ(game::GameData::displayDiamond, diamonds);
  const int before = ActiveChildren(*fx->boxGroup);
  game::ScreenFlyIns::Diamond(true, {0, 0, 0}, 7);
  EXPECT_EQ(game::GameData::diamond(), diamonds + 7);
  EXPECT_GT(ActiveChildren(*fx->boxGroup), before);  // the diamonds fly
  EXPECT_EQ(game::GameData::displayDiamond, diamonds);  // the counter waits for them
  Frames(300);
  EXPECT_EQ(game::GameData::displayDiamond, diamonds + 7);
  EXPECT_EQ(hud->diamondText->text(), game::UnitValue(static_cast<int64_t>(diamonds + 7)).value());

  const int32_t level = game::GameData::level();
  const int32_t exp = game::GameData::exp();
  game::ScreenFlyIns::Exp({0, 0, 0}, 1, 8);
  EXPECT_EQ(ActiveChildren(*fx->boxGroup), 8);  // eight pieces
  EXPECT_EQ(game::GameData::exp(), exp);         // added when the first lands
  Frames(300);
  EXPECT_TRUE(game::GameData::exp() == exp + 1 || game::GameData::level() > level);
  EXPECT_EQ(ActiveChildren(*fx->boxGroup), 0);
}

// The boss banner, the video offer, the police reward and the map screen's
// reward boxes are made with the scene: their handlers are there while
// their screens are closed, and "Game" came up without a wiring error.
TEST_F(CityScreenWiring, TheBannerThePopupsAndTheMapBoxesAreHeldFromTheStart) {
  auto* check = platform::FindFirst<content::WiringCheck>();
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->missing.empty());
  struct Case {
    const char* name;
    platform::Component* handler;
    platform::SceneObject* inner;
  };
  auto* banner = game::BossStageAnimationHandler::instance.get();
  auto* offer = game::VideoOfferHandler::instance.get();
  auto* police = game::PoliceRewardHandler::instance.get();
  auto* boxes = game::MapRewardBoxHandler::instance.get();
  auto* map = game::MapViewHandler::instance.get();
  const Case cases[] = {
      {"BossStageAnimationHandler", banner, banner ? banner->group.get() : nullptr},
      {"VideoOfferHandler", offer, offer ? offer->group.get() : nullptr},
      {"PoliceRewardHandler", police, police ? police->group.get() : nullptr},
      {"MapRewardBoxHandler", boxes, map ? map->group.get() : nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.handler, nullptr) << c.name;
    EXPECT_TRUE(c.handler->object().activeInHierarchy()) << c.name;
    ASSERT_NE(c.inner, nullptr) << c.name;
    EXPECT_FALSE(c.inner->activeSelf()) << c.name;
  }
}

// The map screen's reward boxes open with it (a box's tap does nothing yet).
TEST_F(CityScreenWiring, TheMapRewardBoxesOpenWithTheMapScreen) {
  auto* map = game::MapViewHandler::instance.get();
  auto* boxes = game::MapRewardBoxHandler::instance.get();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(boxes, nullptr);
  ASSERT_FALSE(boxes->boxes.empty());
  for (const auto& box : boxes->boxes) {
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->object().activeInHierarchy());
  }
  map->OpenMenuButton();
  Frames(120);
  ASSERT_TRUE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Map));
  for (size_t i = 0; i < boxes->boxes.size(); ++i) {
    auto& box = boxes->boxes[i]->object();
    EXPECT_TRUE(box.activeInHierarchy()) << i;
    EXPECT_EQ(boxes->boxes[i]->index, static_cast<int32_t>(i));
    EXPECT_TRUE(content::PlayerInput::PressButton(box)) << i;
  }
  Frames(10);
  EXPECT_TRUE(InterfaceManager::IsTopScreenOpen(TopUIViewType::Map));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
