// The runner's town scene with the scripted town player's view choices and
// the boss cut-in. Told to decline, the player taps the opening chooser's
// "not use" button: the camera effects stay off and the story goes on.
// Told to keep the city view, its look at the options leaves the switch on:
// the street camera's cycle films the map and writes snapshots, and a later
// map screen switches it off again. The boss cut-in's button is ready a
// second after its card has come in; a cut-in without its card says so
// and can still be closed.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"
#include "PlayerInput.h"
#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DataFiles.h"
#include "platform/device/Settings.h"
#include "platform/render/PostEffects.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Button.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/worldmap/CameraPPBDetector.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace {

int32_t Row(int32_t key) { return game::StaticHelper::GetUserSetting(key)->getIntValue(); }

class TownViews : public testrun::TownSceneFixture {
 protected:
  // Story done at the level that opens the second map, one mission far
  // away in town 10; the town loaded again on it.
  void Enter() {
    PastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
    Reload();
    platform::Log::Clear();
  }
  // The snapshots of any town written so far.
  static int Snapshots() {
    int n = 0;
    for (int32_t city = 1; city <= 10; ++city)
      for (int32_t slot = 0; slot < game::BetterCameraManager::kSnapshotSlots; ++slot)
        n += platform::DataFiles::Exists(game::BetterCameraManager::daName(city, slot));
    return n;
  }
  void Watch() override {
    auto* earth = game::BetterCameraManager::GetInstance_Earth().get();
    if (earth && !earth->job.empty()) filmed = true;
  }
  bool filmed = false;
};

TEST_F(TownViews, DecliningTheOpeningsOfferLeavesTheCameraEffectsOffAndTheStoryGoesOn) {
  platform::Settings::Set(content::TownPlayer::kDeclineViewsSetting, "true");
  auto* chooser = game::CameraPPBDetector::GetInstance().get();
  ASSERT_TRUE(chooser && chooser->SSAOsetter_rect);
  ASSERT_FALSE(chooser->CamList.empty());
  // It opens as the scene starts, before the player's first tap.
  bool shown = chooser->SSAOsetter_rect->object().activeInHierarchy();
  for (int i = 0; i < 120 && !(shown && !chooser->SSAOsetter_rect->object().activeInHierarchy()); ++i) {
    Played(0.25);
    shown = shown || chooser->SSAOsetter_rect->object().activeInHierarchy();
  }
  ASSERT_TRUE(shown) << "the chooser never showed";
  EXPECT_FALSE(chooser->SSAOsetter_rect->object().activeInHierarchy());
  EXPECT_EQ(Row(game::UserKey::UsingSSAO), 0);
  for (auto& fx : chooser->CamList) {
    ASSERT_NE(fx.get(), nullptr);
    EXPECT_FALSE(fx->isOn()) << "a camera's effects are on";
  }
  // The story's first steps follow the choice.
  const int64_t presses = Line("storyPresses");
  Played(20);
  EXPECT_GT(Line("storyPresses"), presses);
  EXPECT_EQ(Line("storyGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// The runner's options reach the player: each implies the town, and the
// opening's choice is the one asked for.
TEST(TownViewOptions, TheRunnersOptionsChooseTheViewsOfATownRun) {
  struct Case {
    const char* args;
    long long effects;
  } cases[] = {{"--town", 1}, {"--decline-views", 0}, {"--city-view", 1}};
  for (const Case& c : cases) {
    platform::TempFolder data("town-view-options");
    const std::string out =
        game::testing::Run(std::string("--world shooter --seed 1 --seconds 8 --json ") + c.args + " --data " + data.path());
    const std::string world = game::testing::Object(out, "worldSummary");
    EXPECT_EQ(game::testing::Number(world, "tutorStatusAtStart"), 0) << c.args << ": " << out;
    EXPECT_GE(game::testing::Number(world, "storyPresses"), 1) << c.args << ": " << out;
    EXPECT_EQ(game::testing::Number(world, "viewEffects"), c.effects) << c.args << ": " << out;
    EXPECT_EQ(game::testing::Number(out, "warningsLogged"), 0) << c.args << ": " << out;
  }
}

TEST_F(TownViews, KeptOnTheCityViewFilmsTheMapsAndWritesSnapshotsUntilALaterMapScreenSwitchesItOff) {
  platform::Settings::Set(content::TownPlayer::kCityViewSetting, "true");
  Enter();
  auto* screen = game::BigMapViewScript::GetInstance().get();
  auto* earth = game::BetterCameraManager::GetInstance_Earth().get();
  ASSERT_TRUE(screen && screen->OptionPage && screen->OptionPage->Tick && earth);
  ASSERT_EQ(Row(game::UserKey::EarthEyeOption_Id), 0);
  for (int i = 0; i < 300 && Line("cityViewsOn") < 1; ++i) Played(0.5);
  ASSERT_EQ(Line("cityViewsOn"), 1);
  Played(1);
  EXPECT_EQ(Row(game::UserKey::EarthEyeOption_Id), 1);
  EXPECT_TRUE(screen->OptionPage->Tick->activeSelf());
  EXPECT_TRUE(earth->IsScheduled(game::BetterCameraManager::kCycleCall));
  EXPECT_EQ(Snapshots(), 0);
  // On for a few maps: the cycle films and its snapshots are written.
  for (int i = 0; i < 1600 && Line("cityViewsOff") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("cityViewsOff"), 1);
  EXPECT_TRUE(filmed) << "the street camera never had shots to play";
  EXPECT_GE(Snapshots(), 1);
  Played(1);
  EXPECT_EQ(Row(game::UserKey::EarthEyeOption_Id), 0);
  EXPECT_FALSE(earth->IsScheduled(game::BetterCameraManager::kCycleCall));
  EXPECT_EQ(Line("pageTapsSkipped"), 0);
  EXPECT_GE(Line("crossings"), 2);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST_F(TownViews, TheBossCutInsButtonIsReadyASecondAfterItsCardAndClosesTheCutIn) {
  Enter();
  auto* cut = game::CutSceneScript::GetInstance().get();
  ASSERT_TRUE(cut && cut->BossHead_UI && cut->BossHead_btn && cut->BossHead_bg);
  const platform::Ref<platform::Image> card = cut->BossHead_bg;
  struct Case {
    bool card;
    double notYet;  // seconds after which the button is still not ready (-1: ready at once)
    int errors;
  } cases[] = {{true, 1.2, 0}, {false, -1, 1}};
  for (const Case& c : cases) {
    platform::Log::Clear();
    cut->BossHead_bg = c.card ? card : platform::Ref<platform::Image>{};
    cut->canStartMission = false;
    cut->OpenBossHead(11);
    EXPECT_TRUE(cut->BossHead_UI->object().activeInHierarchy());
    if (c.notYet >= 0) {
      EXPECT_FALSE(cut->BossHead_btn->interactable);
      Frames(static_cast<int>(c.notYet * 60));
      EXPECT_FALSE(cut->BossHead_btn->interactable) << "ready before the card came in";
      Frames(30);
    }
    EXPECT_TRUE(cut->BossHead_btn->interactable) << c.card;
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), c.errors) << c.card;
    // A tap on it closes the cut-in; the camera's return gives the street back.
    ASSERT_TRUE(content::PlayerInput::PressButton(cut->BossHead_btn->object()));
    Frames(2);
    EXPECT_FALSE(cut->BossHead_UI->object().activeInHierarchy()) << c.card;
    Frames(4 * 60);
    EXPECT_TRUE(cut->canStartMission) << c.card;
  }
  cut->BossHead_bg = card;
}

}  // namespace
