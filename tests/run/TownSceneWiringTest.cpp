// The runner's town scene as content builds it (the shooter world with its
// town): the map screen opens through the street HUD's map button, and each
// of its tabs opens its page through a tap.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "data/UserSetting.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/NewShopScript.h"
#include "shooter/base/ProfilePageScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/MiniMap.h"
#include "shooter/run/VelkWeather.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace {

class TownSceneWiring : public testrun::GameSceneFixture {
 protected:
  void Configure() override {
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set("town", "true");
    platform::Clock::UseManual();
  }
};

TEST_F(TownSceneWiring, TheSkyTheDirectorsAndTheMapScreensPagesArePlacedAndOpenThroughTheirTabs) {
  EXPECT_NE(game::VelkWeather::GetInstance().get(), nullptr);
  EXPECT_NE(game::BetterCameraManager::GetInstance().get(), nullptr);
  EXPECT_NE(game::BetterCameraManager::GetInstance_Earth().get(), nullptr);
  game::BigMapViewScript* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->minimap);
  ASSERT_TRUE(screen->minimap_small);
  EXPECT_NE(screen->minimap.get(), screen->minimap_small.get());
  ASSERT_TRUE(screen->profilePage && screen->IAPPage && screen->OptionPage && screen->SkillPage);

  // The map button opens the screen once the first town tutorial is behind.
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  platform::SceneObject* mapButton = content::PlayerInput::FindByPath("TownMapBtn");
  ASSERT_NE(mapButton, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*mapButton));
  ASSERT_TRUE(content::PlayerInput::PressButton(*mapButton));
  Frames(90);  // the cover closes and opens again
  ASSERT_TRUE(screen->Scaler->object().activeInHierarchy());

  struct Case {
    const char* tab;
    std::function<platform::SceneObject*()> page;
  };
  const Case cases[] = {
      {"ProfileTab", [screen] { return &screen->profilePage->object(); }},
      {"IAPShopTab", [screen] { return &screen->IAPPage->object(); }},
      {"OptionTab", [screen] { return &screen->OptionPage->object(); }},
      {"SkillTab", [screen] { return &screen->SkillPage->object(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    platform::SceneObject* tab = content::PlayerInput::FindByPath(c.tab);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(content::PlayerInput::IsOnTop(*tab));
    ASSERT_TRUE(content::PlayerInput::PressButton(*tab));
    Frames(60);
    EXPECT_TRUE(c.page()->activeInHierarchy());
  }
  // The skill page made its balls from its template.
  EXPECT_EQ(static_cast<int>(screen->SkillPage->ball_List.size()), game::SkillPageScript::kBalls);
  platform::SceneObject* exit = content::PlayerInput::FindByPath("MapExit");
  ASSERT_NE(exit, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*exit));
  Frames(90);
  EXPECT_FALSE(screen->Scaler->object().activeSelf());
}

// The town's 3D shop interiors start switched off, their camera too; going
// into one shows only it, with the camera on its spot.
TEST_F(TownSceneWiring, TheShopInteriorsArePlacedSwitchedOffAndTakeTheCameraInsideOne) {
  game::NewShopScript* shops = game::NewShopScript::GetInstance().get();
  ASSERT_NE(shops, nullptr);
  ASSERT_EQ(shops->TheShop.size(), 2u);
  ASSERT_EQ(shops->TheCamPos.size(), 2u);
  ASSERT_TRUE(shops->TheCam && shops->TheShopGroup);
  EXPECT_TRUE(shops->TheShopGroup->activeSelf());
  EXPECT_FALSE(shops->TheCam->activeSelf());
  for (const auto& inside : shops->TheShop) EXPECT_FALSE(inside->activeSelf());

  shops->GoIntoShop(1);
  EXPECT_FALSE(shops->TheShop[0]->activeSelf());
  EXPECT_TRUE(shops->TheShop[1]->activeSelf());
  EXPECT_TRUE(shops->TheCam->activeInHierarchy());
  EXPECT_EQ(shops->TheCam->transform().parent(), &shops->TheCamPos[1]->transform());
  EXPECT_LT((shops->TheCam->transform().position() - shops->TheCamPos[1]->transform().position()).magnitude(), 1e-4f);

  shops->ExitShop();
  EXPECT_FALSE(shops->TheCam->activeSelf());
  EXPECT_FALSE(shops->TheShop[1]->activeSelf());
  EXPECT_EQ(shops->TheCam->transform().parent(), &shops->TheShopGroup->transform());
}

}  // namespace
