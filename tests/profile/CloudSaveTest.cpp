// The cloud buttons move no data; the cloud load box and the connecting
// overlay they reach show and hide what they should.
#include <gtest/gtest.h>

#include "city/screens/LoadingViewHandler.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "profile/CloudSaveManager.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "shooter/worldmap/NewOptionScript.h"
#include "fx/texts/GameLanguageManager.h"

namespace game {
namespace {

// Engine, log, dictionary and platform are static and outlive a test, so each test starts from a
// known state. The log checks below compare absolute counts, which hold only because the log is
// cleared here.
class CloudSave : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Log::Clear();
    // With the dictionary empty there is no current profile, which the failing upload in the first
    // test relies on.
    StaticHelper::staticDataDictionary.clear();
    platform::App::platform = platform::RuntimePlatform::LinuxPlayer;
  }
  // Runs even when a test stops early, so the iPhone setting cannot leak into tests that expect
  // Linux.
  void TearDown() override { platform::App::platform = platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(CloudSave, ButtonsToggleTheBoardAndUploadOnlyOnIPhone) {
  auto& obj = platform::SceneObject::Create("Cloud");
  auto& manager = obj.Add<CloudSaveManager>();
  auto& ios = obj.Add<CloudSave_IOS>();
  manager.save_IOS = &ios;
  EXPECT_EQ(CloudSaveManager::GetInstance(), &manager);
  manager.CallSave();
  EXPECT_TRUE(manager.isOpened);
  manager.CallSave();
  EXPECT_FALSE(manager.isOpened);
  // Two calls left the board closed. This third one opens it again, so that FadeOutBoard has an
  // open board to close.
  manager.CallSave();
  manager.FadeOutBoard();
  EXPECT_FALSE(manager.isOpened);

  // No profile: on Linux nothing happens, on iPhone making the bytes fails and is logged.
  manager.UploadSaveToCloud();
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  platform::App::platform = platform::RuntimePlatform::IPhonePlayer;
  manager.UploadSaveToCloud();
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  // The same upload succeeds once a profile exists. The component is called directly here for its
  // result, and the error count staying at 1 shows that nothing new was logged.
  StaticHelper::UpdateUserProfile(std::make_shared<UserProfile>());
  EXPECT_TRUE(ios.UploadSaveToCloud());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  manager.LoadSaveFromCloud();
}

TEST_F(CloudSave, GameDataLoadedFillsTheLoadBoxAndCloseLoadingHidesTheOverlay) {
  auto& screen = platform::SceneObject::Create("Options");
  auto& box = platform::SceneObject::Create("LoadSaveBox", &screen);
  // Hidden first, so that finding it active later proves that GameDataLoaded showed it.
  box.SetActive(false);
  auto& options = screen.Add<NewOptionScript>();
  options.LoadSaveBox = &box;
  // The order of the labels matters: the load box fills them by position as level, name, floor,
  // coins, diamonds and time.
  for (int i = 0; i < 6; ++i) {
    options.Text_List.push_back(&platform::SceneObject::Create("Text" + std::to_string(i), &screen).Add<platform::Label>());
  }
  auto& cloud = platform::SceneObject::Create("Cloud").Add<CloudSaveManager>();

  auto offered = std::make_shared<UserProfile>();
  offered->setUserLevel(12);
  offered->setUserDisplayName("Ace");
  offered->setUserCurrentFloor(33);
  // Too large for 32 bits, so the text comes out right only if the coins stay 64-bit all the way.
  offered->setUserCoins(9876543210);
  offered->setUserDiamond(77);
  auto hours = std::make_shared<UserSetting>();
  // This is 11045.9 seconds, shown as 03:04:05: the fraction is dropped, not rounded up to 06.
  hours->setDoubleValue(3 * 3600 + 4 * 60 + 5.9);
  offered->getUserSettingMap()->emplace(UserKey::Time_HourGone, hours);
  GameLanguageManager::languageMap[15000032] = "Floor";
  cloud.GameDataLoaded(offered, nullptr);
  EXPECT_TRUE(box.activeSelf());
  const char* expected[] = {"Lv.12", "Ace", "Floor:33", "9876543210", "77", "03:04:05"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(options.Text_List[i]->text(), expected[i]);

  auto& overlay = platform::SceneObject::Create("Loading");
  auto& group = platform::SceneObject::Create("Connecting", &overlay);
  auto& loading = overlay.Add<LoadingViewHandler>();
  loading.connectingLoadingGroup = &group;
  loading.connectingLoadingText = &platform::SceneObject::Create("Text", &group).Add<platform::Label>();
  loading.connectingCharacterLoadingImage =
      &platform::SceneObject::Create("Character", &group).Add<platform::AnimationController>();
  platform::Tweens::SetCapacity(16);
  // The callback is empty because only the running state counts. The tween is bound to the label,
  // and the ASSERT below proves it runs before CloseLoading has to stop it.
  platform::TweenId dots =
      platform::Tweens::Value(0.0f, 3.0f, 1.0f, [](float) {}).BindTo(*loading.connectingLoadingText).id();
  ASSERT_TRUE(platform::Tweens::IsTweening(dots));
  cloud.CloseLoading();
  EXPECT_FALSE(platform::Tweens::IsTweening(dots));
  EXPECT_FALSE(group.activeSelf());
  EXPECT_FALSE(loading.connectingCharacterLoadingImage->enabled());
}

}  // namespace
}  // namespace game
