// The options page's cloud buttons on the runner's shooter scene: the scene
// holds the cloud save object they reach, a scene without it says so, and
// the scripted player presses each once on its look at the options.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "ShooterPlayer.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/ManualClock.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "profile/CloudSaveManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/worldmap/OptionScript.h"

namespace {

using platform::SceneObject;

int64_t Figure(content::ScriptedPlayer& driver, const std::string& key) {
  for (const auto& line : driver.world()->SummaryLines())
    if (const auto* n = std::get_if<int64_t>(&line.value); n && line.key == key) return *n;
  return -1;
}

class ShooterPagesCloud : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::App::platform = platform::RuntimePlatform::LinuxPlayer;
    platform::SaveWriters::JoinAll();
  }

  // A new profile's base room open, its tutorial done; false when it never opens.
  bool OpenBase() {
    data = std::make_unique<platform::TempFolder>("shooter-pages-cloud");
    platform::App::SetPersistentDataPath(data->path());
    platform::Engine::Reset();
    platform::Log::Clear();
    platform::Settings::Reset();
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
    clock = platform::Clock::UseManual();
    content::RegisterAll();
    cover = std::make_unique<content::ScriptedPlayer>(0.2);
    platform::Scenes::LoadNow(platform::Scenes::FirstScene());
    for (int frame = 0; frame < 60 * 20; ++frame) {
      cover->BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      cover->AfterFrame();
      if (game::RealRoomScript* r = Room(); r && r->object().activeInHierarchy() && r->isShown) {
        Frames(30);
        game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
        return true;
      }
    }
    return false;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60);
  }
  static bool Tap(SceneObject* button, int frames = 60) {
    if (!button || !content::PlayerInput::IsOnTop(*button) || !content::PlayerInput::PressButton(*button)) return false;
    Frames(frames);
    return true;
  }
  static SceneObject* Child(SceneObject* root, const std::string& path) {
    platform::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->object() : nullptr;
  }
  static game::RealRoomScript* Room() { return game::RealRoomScript::GetInstance().get(); }
  static SceneObject* Page() { return Room()->optionScript ? &Room()->optionScript->object() : nullptr; }
  static bool OpenOptions() { return Tap(Child(Room()->OverLookUI.get(), "OptionBtn")) && Page(); }
  static int64_t Errors() { return platform::Log::Count(platform::LogLevel::Error); }

  std::unique_ptr<platform::TempFolder> data;
  std::shared_ptr<platform::ManualClock> clock;
  std::unique_ptr<content::ScriptedPlayer> cover;
};

// Tapped on a phone of either kind, upload and download reach the scene's
// cloud object, which leaves the profile as it was; with that object gone
// each tap is one logged wiring error and the page still closes.
TEST_F(ShooterPagesCloud, TheCloudButtonsReachTheScenesCloudObjectAndWithoutItLogAnError) {
  for (const auto platformKind : {platform::RuntimePlatform::Android, platform::RuntimePlatform::IPhonePlayer}) {
    SCOPED_TRACE(platformKind == platform::RuntimePlatform::Android ? "Android" : "iPhone");
    ASSERT_TRUE(OpenBase());
    platform::App::platform = platformKind;
    game::CloudSaveManager* cloud = game::CloudSaveManager::GetInstance();
    ASSERT_NE(cloud, nullptr) << "the scene holds no cloud save object";
    EXPECT_NE(cloud->save_IOS.get(), nullptr);
    EXPECT_NE(cloud->save_AN.get(), nullptr);
    const int64_t coins = game::StaticHelper::GetUserProfile()->getUserCoins();
    ASSERT_TRUE(OpenOptions());
    int clicks = 0;
    for (const char* name : {"Panel/SaveBtn", "Panel/LoadBtn"}) {
      SceneObject* button = Child(Page(), name);
      ASSERT_NE(button, nullptr) << name;
      button->Get<platform::Button>()->onClick.Subscribe([&clicks] { ++clicks; });
      EXPECT_TRUE(Tap(button)) << name;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(game::StaticHelper::GetUserProfile()->getUserCoins(), coins);
    EXPECT_NE(Page(), nullptr) << "a cloud button closed the page";

    platform::Destroy(cloud->object());
    Frames(2);
    ASSERT_EQ(game::CloudSaveManager::GetInstance(), nullptr);
    int64_t expected = 0;
    for (const char* name : {"Panel/SaveBtn", "Panel/LoadBtn"}) {
      EXPECT_TRUE(Tap(Child(Page(), name))) << name;
      EXPECT_EQ(Errors(), ++expected) << name;
    }
    EXPECT_TRUE(platform::Log::Contains("no cloud save object"));
    EXPECT_TRUE(Tap(Child(Page(), "Panel/TheExit")));
    EXPECT_EQ(Page(), nullptr) << "the page did not close";
    TearDown();
  }
}

// On its look at the options the player presses upload, then download, once
// each, through the page's own buttons, and the run goes on to a stage
// without an error or a warning.
TEST_F(ShooterPagesCloud, ThePlayerPressesEachCloudButtonOnceOnItsLookAtTheOptions) {
  ASSERT_TRUE(OpenBase());
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int uploads = 0, downloads = 0;
  bool subscribed = false;
  for (int frame = 0; frame < 60 * 120 && Figure(driver, "mapStarts") < 1; ++frame) {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
    if (!subscribed && Page()) {
      subscribed = true;
      Child(Page(), "Panel/SaveBtn")->Get<platform::Button>()->onClick.Subscribe([&uploads] { ++uploads; });
      Child(Page(), "Panel/LoadBtn")->Get<platform::Button>()->onClick.Subscribe([&downloads] {
        ++downloads;
      });
    }
  }
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  ASSERT_TRUE(subscribed) << "the player never opened the options";
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(Figure(driver, "cloudPresses"), 2);
  EXPECT_EQ(Figure(driver, "optionVisits"), 1);
  EXPECT_EQ(Room()->optionScript.get(), nullptr) << "the page was not left";
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

}  // namespace
