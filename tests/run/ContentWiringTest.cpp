// The runner's real scenes, as content builds them (no hook replaced, no
// stand-in): the run's services exist before the first scene, so the HUD's
// second tick runs in a first and in a later session (countdowns move, the
// profile is saved every 120 ticks); the capture map's world button follows
// its rules from the first frame; and a service the world needs that the run
// does not make is one error naming it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "GoldenRun.h"
#include "PlayerInput.h"
#include "GameSceneParts.h"
#include "ScriptedPlayer.h"
#include "WiringCheck.h"
#include "app/AdsManager.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/screens/BossStageAnimationHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "platform/ui/TextInput.h"
#include "city/screens/TutorialManager.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "data/UserSetting.h"
#include "rules/TimeManager.h"

namespace {

struct IdleWorld : content::WorldPlayer {};

class ContentWiring : public ::testing::Test {
 protected:
  void SetUp() override { platform::App::SetPersistentDataPath(data.path()); }
  void TearDown() override {
    platform::SaveWriters::JoinAll();
    platform::Engine::Reset();
  }
  // One launch of the application on the data folder: the cover, the tap on
  // start, "Game" with the city.
  void Launch() {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::Log::Clear();
    // A new process: the clock's statics start again.
    game::TimeManager::isClosed = false;
    game::TimeManager::isInitTime = true;
    platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
    content::RegisterAll();
    if (changeServices) changeServices();
    player = std::make_unique<content::ScriptedPlayer>(0.2, std::make_unique<IdleWorld>());
    platform::Scenes::LoadNow(content::kCoverScene);
    for (int i = 0; i < 900 && platform::Scenes::activeSceneName() != content::kGameScene; ++i) Frames(1);
    ASSERT_EQ(platform::Scenes::activeSceneName(), content::kGameScene);
  }
  void Quit() {
    platform::App::Quit();
    platform::Engine::Step(0.0f);
    platform::SaveWriters::JoinAll();
  }
  void Frames(int n, float step = 1.0f / 60) {
    for (int i = 0; i < n; ++i) {
      player->BeforeFrame();
      platform::Engine::Step(step);
      player->AfterFrame();
    }
  }
  // Game time in frames of 1/20 s: the clock counts at most a second a frame.
  void Seconds(double s) { Frames(static_cast<int>(s * 20 + 0.5), 1.0f / 20); }

  // The HUD's second tick, seen from outside: the countdowns it lowers and
  // the saves it starts.
  void ExpectTheSecondTickRuns() {
    game::InterfaceManager* hud = game::InterfaceManager::instance.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->isActiveAndEnabled());
    game::GameData::setLocalFreeSpinWheelTime(1000);
    game::GameData::setLocalDailyRewardTime(1000);
    game::GameData::localBonusPotionTimeMap->at(2)->setIntValue(1000);
    auto& location = *game::GameData::localCaptureLocation->at(0);
    location.setRewardTime(1000);
    const uint64_t saves = platform::SaveWriters::Started();
    Seconds(100);
    for (int32_t left : {game::GameData::localFreeSpinWheelTime(), game::GameData::localDailyRewardTime(),
                         game::GameData::localBonusPotionTimeMap->at(2)->getIntValue(), location.getRewardTime()}) {
      EXPECT_GE(left, 898);
      EXPECT_LE(left, 902);
    }
    // The autosave: once on the 120th tick after the HUD started, then every 120.
    Seconds(22);
    EXPECT_GE(platform::SaveWriters::Started(), saves + 1);
    const uint64_t afterFirst = platform::SaveWriters::Started();
    Seconds(110);
    EXPECT_EQ(platform::SaveWriters::Started(), afterFirst);
    Seconds(12);
    EXPECT_EQ(platform::SaveWriters::Started(), afterFirst + 1);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  }

  platform::TempFolder data{"content-wiring"};
  std::unique_ptr<content::ScriptedPlayer> player;
  std::function<void()> changeServices;
};

TEST_F(ContentWiring, TheServicesComeBeforeTheCoverAndStayForGame) {
  Launch();
  for (const std::string& name : platform::Services::Names()) {
    platform::SceneObject* object = platform::FindByName(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_TRUE(object->keptAcrossScenes()) << name;
  }
  ASSERT_NE(game::TimeManager::GetInstance(), nullptr);
  EXPECT_EQ(game::TimeManager::GetInstance()->object().name(), game::TimeManager::kObjectName);
  // One of each: the cover's are the ones "Game" runs with.
  EXPECT_EQ(platform::FindAll<game::AdsManager>().size(), 1u);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(ContentWiring, TheSecondTickRunsOnANewProfile) {
  Launch();
  ASSERT_EQ(game::GameData::localTutorialIndex(), 0);
  ExpectTheSecondTickRuns();
}

TEST_F(ContentWiring, TheSecondTickRunsOnALoadedProfile) {
  Launch();
  Seconds(5);
  Quit();
  Launch();
  ExpectTheSecondTickRuns();
}

// The capture map is closed when "Game" comes up, yet its handler is made with
// the scene: the tutorials reach it, and its world button follows the
// tutorial and city-level rules from the first frame.
TEST_F(ContentWiring, TheCaptureButtonFollowsItsRulesFromTheFirstFrame) {
  Launch();
  Frames(1);
  game::CaptureViewHandler* capture = game::CaptureViewHandler::instance.get();
  ASSERT_NE(capture, nullptr);
  ASSERT_TRUE(capture->pvpWorldButton);
  EXPECT_FALSE(capture->group->activeSelf());
  // A new profile's tutorial is below 14: no world button.
  EXPECT_FALSE(capture->pvpWorldButton->activeSelf());

  // A later session past the capture tutorial's index, below city level 36:
  // the locked button shows from the first frame on.
  game::GameData::setLocalTutorialIndex(19);
  Quit();
  Launch();
  capture = game::CaptureViewHandler::instance.get();
  ASSERT_NE(capture, nullptr);
  Frames(1);
  ASSERT_TRUE(capture->pvpWorldButton);
  EXPECT_TRUE(capture->pvpWorldButton->activeSelf());
  EXPECT_EQ(capture->pvpWorldButtonSprite, "Pvp_button_locked");
  auto* image = capture->pvpWorldButton->Get<platform::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->sprite());
}

// A service the worlds need that the run does not make is one logged error
// naming it, and the run counts as failed.
TEST_F(ContentWiring, AMissingServiceIsOneErrorNamingIt) {
  changeServices = [] {
    platform::Services::Add(content::kAdsObject, [](platform::SceneObject& o) { o.Add<game::AdsManager>(); });
  };
  Launch();
  Frames(2);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(platform::Log::Contains("holds no CombineAdsManager"));
  auto* check = platform::FindFirst<content::WiringCheck>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->missing, std::vector<std::string>{"CombineAdsManager"});
}

// The challenge button calls the boss: the banner runs about 3 s, and only
// when its bar has closed does the battle director go on.
TEST_F(ContentWiring, CallingTheBossPlaysTheBannerBeforeTheFight) {
  // A later session past the tutorial's opening: the city starts by itself.
  Launch();
  {
    // The new account's name, as the scripted player gives it.
    auto* setup = game::SetupNewAccountHandler::instance.get();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->nameInputField);
    setup->nameInputField->SetText("Wiring");
    setup->ConfirmButton();
    Frames(5);
  }
  game::GameData::setLocalTutorialIndex(19);
  Quit();
  Launch();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  auto* banner = game::BossStageAnimationHandler::instance.get();
  auto* battle = game::BattleManager::instance.get();
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(hud->challengeButton);
  // The daily reward screen, claimed and closed as the scripted player does; its close starts the city.
  for (int i = 0; i < 1200 && !(battle->player && battle->player->currentHp() > 0); ++i) {
    if (auto* daily = game::DailyRewardViewHandler::instance.get(); daily && daily->group && daily->group->activeSelf()) {
      daily->GetReward();
      daily->CloseButton();
    }
    Frames(1);
  }
  ASSERT_TRUE(battle->player);
  ASSERT_GT(battle->player->currentHp(), 0);
  // What the car's route does when a boss floor's shops are done.
  hud->uiBossButton->SetActive(true);
  hud->challengeButton->SetActive(true);
  Frames(2);
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->challengeButton));
  Frames(30);
  EXPECT_TRUE(banner->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::InitBossBattle);
  EXPECT_FALSE(hud->challengeButton->activeSelf());
  Frames(60);  // past the title's drop-in
  EXPECT_TRUE(banner->bossStageText->object().activeSelf());
  EXPECT_FALSE(banner->bossStageText->text().empty());
  Frames(60);  // 2.5 s in: the bar is still open, no fighter acts
  EXPECT_TRUE(banner->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::InitBossBattle);
  int frames = 0;
  while (banner->group->activeSelf() && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(banner->group->activeSelf());
  // The director goes on in the frame the bar closes.
  EXPECT_EQ(battle->status, game::BattleManager::Status::NonBossBattle);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Each world's "Game" comes up holding everything its list names: the
// runner's own scenes log no error (a missing one would be one).
TEST(WorldNeeds, EachWorldsSceneHoldsWhatItsListNames) {
  for (const char* world : {"", "--world shooter", "--world shooter --town"}) {
    platform::TempFolder folder("world-needs");
    const std::string out =
        game::testing::Run(std::string(world) + " --seconds 3 --seed 5 --json --data " + folder.path());
    ASSERT_NE(out.find("errorsLogged"), std::string::npos) << world << out;
    EXPECT_EQ(game::testing::Number(out, "errorsLogged"), 0) << world << out;
  }
}

}  // namespace
