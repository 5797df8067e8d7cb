// The runner's city scene: the full-screen layers (the empty-screen catcher,
// the tutorial's dimming, the loading overlays, the capture map and its
// panels, the leaderboards) cover the whole screen, not only the panel the
// screens are drawn in, so a tap at a corner beside an open screen reaches
// the catcher and closes the screen, and a tap there while a tutorial runs
// is taken by the dimming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "PlayerInput.h"
#include "city/pvp/CaptureViewBattleLogHandler.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/pvp/SettingViewRankHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/HumanController.h"
#include "platform/base/Log.h"
#include "platform/base/Rect.h"
#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"

namespace {

using game::GameData;
using platform::SceneObject;

class CityFullScreenLayers : public testrun::CitySceneFixture {
 protected:
  // The four corners of the screen, a few pixels in.
  static std::vector<platform::Vec2> Corners() {
    const float w = static_cast<float>(platform::App::screenWidth), h = static_cast<float>(platform::App::screenHeight);
    return {{3, 3}, {w - 3, 3}, {3, h - 3}, {w - 3, h - 3}};
  }
  static bool Within(const SceneObject* o, const SceneObject& layer) {
    return o && (o == &layer || o->transform().IsChildOf(layer.transform()));
  }
};

TEST_F(CityFullScreenLayers, EveryFullScreenLayerCoversTheWholeScreen) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::TutorialManager* tutorial = game::TutorialManager::instance.get();
  game::LoadingViewHandler* loading = game::LoadingViewHandler::instance.get();
  game::CaptureViewHandler* capture = game::CaptureViewHandler::instance.get();
  game::SettingViewHandler* settings = game::SettingViewHandler::instance.get();
  ASSERT_TRUE(hud && tutorial && loading && capture && settings);
  ASSERT_TRUE(capture->teamHandler && capture->teamHandler->selectHandler && settings->rankHandler);
  const std::pair<const char*, const SceneObject*> layers[] = {
      {"empty-screen catcher", hud->emptyScreenButton.get()},
      {"tutorial dimming", tutorial->group.get()},
      {"loading overlay", loading->loadingGroup.get()},
      {"connecting overlay", loading->connectingLoadingGroup.get()},
      {"capture map", capture->group.get()},
      {"capture battle log", capture->battleLogHandler ? &capture->battleLogHandler->object() : nullptr},
      {"capture defenders", capture->defenderHandler ? &capture->defenderHandler->object() : nullptr},
      {"capture team", &capture->teamHandler->object()},
      {"capture team selector", &capture->teamHandler->selectHandler->object()},
      {"capture ranking", capture->rankHandler ? &capture->rankHandler->object() : nullptr},
      {"leaderboards", &settings->rankHandler->object()},
  };
  const float w = static_cast<float>(platform::App::screenWidth), h = static_cast<float>(platform::App::screenHeight);
  ASSERT_GT(w, 720.0f * h / 1137.0f + 10.0f) << "the screen is no wider than a panel";
  for (const auto& [name, layer] : layers) {
    ASSERT_NE(layer, nullptr) << name;
    ASSERT_NE(layer->Get<platform::UiRect>(), nullptr) << name;
    const platform::Rect r = layer->Get<platform::UiRect>()->screenRect();
    EXPECT_LE(r.x, 0.5f) << name;
    EXPECT_LE(r.y, 0.5f) << name;
    EXPECT_GE(r.xMax(), w - 0.5f) << name;
    EXPECT_GE(r.yMax(), h - 0.5f) << name;
  }
}

// An open top screen shows the catcher: each corner of the screen, beside
// the screen's panel, picks it, and a tap there closes the screen.
TEST_F(CityFullScreenLayers, ATapAtACornerBesideAnOpenScreenReachesTheCatcherAndClosesTheScreen) {
  LoadCity(19);
  if (HasFatalFailure()) return;
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::TeammateViewHandler* team = game::TeammateViewHandler::instance.get();
  ASSERT_TRUE(hud && team && hud->teamButton && hud->emptyScreenButton);
  for (const platform::Vec2 corner : Corners()) {
    ASSERT_TRUE(content::PlayerInput::PressButton(*hud->teamButton));
    Frames(30);
    ASSERT_TRUE(team->isOpen());
    ASSERT_TRUE(hud->emptyScreenButton->activeInHierarchy());
    EXPECT_EQ(platform::UiEvents::PickUi(corner), hud->emptyScreenButton.get()) << corner.x << " " << corner.y;
    content::PlayerInput::TapScreenPoint(corner);
    Frames(30);
    EXPECT_FALSE(team->isOpen()) << "a tap at " << corner.x << " " << corner.y << " left the screen open";
    EXPECT_FALSE(hud->emptyScreenButton->activeInHierarchy());
    if (team->isOpen()) break;
  }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// While a tutorial runs its dimming takes a tap at a corner: the tutorial
// stays on its step and the tap reaches nothing below (no shot, no screen).
TEST_F(CityFullScreenLayers, ATapAtACornerWhileATutorialRunsIsTakenByTheDimming) {
  LoadCity(19);
  if (HasFatalFailure()) return;
  game::TutorialManager* tutorial = game::TutorialManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(tutorial && tutorial->group && battle && battle->player);
  // Without a tutorial a corner reaches the world's touch area: a tap there
  // with an empty magazine starts the reload.
  game::HumanController& me = *battle->player;
  battle->status = game::BattleManager::Status::NonBattle;
  const platform::Vec2 corner = Corners()[0];
  EXPECT_EQ(platform::UiEvents::PickUi(corner), nullptr);
  me._bulletCount = 0;
  me.isReloading = false;
  content::PlayerInput::TapScreenPoint(corner);
  Frames(2);
  ASSERT_TRUE(me.isReloading) << "a corner tap reaches no touch area";

  GameData::setLocalTutorialIndex(static_cast<int32_t>(game::TutorialType::OpenUIShop));
  tutorial->InitTutorial(game::TutorialType::OpenUIShop);
  Frames(120);  // the message grows in
  ASSERT_TRUE(tutorial->group->activeInHierarchy());
  const int32_t step = tutorial->_currentStep;
  for (const platform::Vec2 at : Corners())
    EXPECT_TRUE(Within(platform::UiEvents::PickUi(at), *tutorial->group)) << at.x << " " << at.y;
  me._bulletCount = 0;
  me.isReloading = false;
  me._reloadingCDTime = 0;
  for (const platform::Vec2 at : Corners()) {
    content::PlayerInput::TapScreenPoint(at);
    Frames(2);
  }
  EXPECT_FALSE(me.isReloading) << "a corner tap went through the dimming";
  EXPECT_EQ(tutorial->_currentStep, step);
  EXPECT_TRUE(tutorial->group->activeInHierarchy());
}

}  // namespace
