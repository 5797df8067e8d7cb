// The options page's cloud buttons on the runner's shooter scene: the scene
// holds the cloud save object they reach, a scene without it says so, and
// the scripted player presses each once on its look at the options.
#include <memory>
#include <string>

#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "platform/ui/Button.h"
#include "profile/CloudSaveManager.h"

namespace {

using platform::SceneObject;
using shooter_pages::Figure;

class ShooterPagesCloud : public shooter_pages::ShooterPagesScene {};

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
      SceneObject* button = Child(OptionsPage(), name);
      ASSERT_NE(button, nullptr) << name;
      button->Get<platform::Button>()->onClick.Subscribe([&clicks] { ++clicks; });
      EXPECT_TRUE(Tap(button)) << name;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(game::StaticHelper::GetUserProfile()->getUserCoins(), coins);
    EXPECT_NE(OptionsPage(), nullptr) << "a cloud button closed the page";

    platform::Destroy(cloud->object());
    Frames(2);
    ASSERT_EQ(game::CloudSaveManager::GetInstance(), nullptr);
    int64_t expected = 0;
    for (const char* name : {"Panel/SaveBtn", "Panel/LoadBtn"}) {
      EXPECT_TRUE(Tap(Child(OptionsPage(), name))) << name;
      EXPECT_EQ(Errors(), ++expected) << name;
    }
    EXPECT_TRUE(platform::Log::Contains("no cloud save object"));
    EXPECT_TRUE(Tap(Child(OptionsPage(), "Panel/TheExit")));
    EXPECT_EQ(OptionsPage(), nullptr) << "the page did not close";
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
    if (!subscribed && OptionsPage()) {
      subscribed = true;
      Child(OptionsPage(), "Panel/SaveBtn")->Get<platform::Button>()->onClick.Subscribe([&uploads] { ++uploads; });
      Child(OptionsPage(), "Panel/LoadBtn")->Get<platform::Button>()->onClick.Subscribe([&downloads] {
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
