// The video ads fronts: rewards paid once and only for watched videos, the
// dice of the unasked videos, refused double shows and the city front's
// no-video message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AdsManager.h"
#include "app/CombineAdsManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/Ads.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/device/StandInAds.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "profile/FPSData.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

using platform::AdShowResult;

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Log::Clear();
    platform::Settings::Reset();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    service = std::make_shared<platform::StandInAds>();
    platform::Ads::Use(service);
    platform::Settings::Set(platform::Settings::kAdsGameId, "1234567");
    platform::Settings::Set(platform::Settings::kAdsVideoReady, "true");
    platform::Settings::Set(platform::Settings::kAdsResult, "finished");
    ads = &platform::SceneObject::Create("Ads").Add<AdsManager>();
    Frames(1);  // first run: becomes the instance
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  // A seed after which the next dice roll is `roll`.
  static uint32_t SeedRolling(int32_t roll) {
    for (uint32_t s = 1; s < 100000; ++s) {
      platform::Random::Seed(static_cast<int32_t>(s));
      if (VelkUtils::Throw100D() == roll) return s;
    }
    ADD_FAILURE() << "no seed rolls " << roll;
    return 0;
  }
  static void SetTutorStatus(int32_t v) { StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(v); }

  platform::TempFolder folder{"ads"};
  std::shared_ptr<platform::StandInAds> service;
  AdsManager* ads = nullptr;
};

TEST_F(AdsTest, StartUpInitialisesTheServiceFromSettings) {
  EXPECT_TRUE(service->isInitialized());
  EXPECT_EQ(service->gameId(), "1234567");
  EXPECT_TRUE(service->testMode());
  EXPECT_EQ(AdsManager::GetInstance().get(), ads);
  EXPECT_FALSE(ads->isReady);
}

TEST_F(AdsTest, ResultsPayOnlyWatchedVideosAndExactlyOnce) {
  struct Case {
    const char* result;
    int paid;
  } cases[] = {{"finished", 1}, {"skipped", 0}, {"failed", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    platform::Settings::Set(platform::Settings::kAdsResult, c.result);
    int paid = 0;
    ads->ShowAds_Reward_Video([&] { ++paid; });
    EXPECT_TRUE(ads->IsShowingAds());
    Frames(3);
    EXPECT_EQ(paid, c.paid);
    EXPECT_FALSE(ads->IsShowingAds());
    ads->AdsCallBackHandler(AdShowResult::Finished);  // a stray late result
    EXPECT_EQ(paid, c.paid);
  }
  EXPECT_EQ(service->shown().size(), 3u);
  EXPECT_EQ(service->shown()[0], "rewardedVideo");
}

TEST_F(AdsTest, NotReadyLogsAndPaysNothing) {
  platform::Settings::Set(platform::Settings::kAdsVideoReady, "false");
  int paid = 0;
  ads->ShowAds_Reward_Video([&] { ++paid; });
  Frames(3);
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(ads->IsShowingAds());
  EXPECT_TRUE(service->shown().empty());
  EXPECT_GT(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(AdsTest, ASecondShowWhileShowingIsRefusedAndCannotTakeTheFirstReward) {
  int first = 0, second = 0;
  ads->ShowAds_Reward_Video([&] { ++first; });
  ads->ShowAds_Reward_Video([&] { ++second; });
  Frames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(service->shown().size(), 1u);
}

TEST_F(AdsTest, MapAndMissionVideosFollowTheirDice) {
  SetTutorStatus(30);
  struct Case {
    bool mission;
    int32_t roll;
    bool shown;
  } cases[] = {{false, 70, true}, {false, 71, false}, {true, 65, true}, {true, 66, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.mission ? "mission " : "map ") << c.roll);
    size_t before = service->shown().size();
    platform::Random::Seed(static_cast<int32_t>(SeedRolling(c.roll)));
    int paid = 0;
    if (c.mission)
      ads->ShowAds_Mission([&] { ++paid; });
    else
      ads->ShowAds_Mapping([&] { ++paid; });
    Frames(3);
    EXPECT_EQ(service->shown().size() - before, c.shown ? 1u : 0u);
    EXPECT_EQ(paid, c.shown ? 1 : 0);
  }
}

TEST_F(AdsTest, MissionVideoNeverShowsBeforeTheFirstTownMission) {
  SetTutorStatus(29);
  platform::Random::Seed(static_cast<int32_t>(SeedRolling(1)));
  ads->ShowAds_Mission([] {});
  Frames(3);
  EXPECT_TRUE(service->shown().empty());
}

TEST_F(AdsTest, WaitForAdFreezesTimeWhileShowing) {
  ads->ShowAds_Reward_Video([] {});
  ads->StartRoutine(ads->WaitForAd());
  EXPECT_EQ(platform::Time::scale, 0.0f);
  Frames(5);
  EXPECT_EQ(platform::Time::scale, 1.0f);
}

TEST_F(AdsTest, CityFrontShowsTheVideoOrTheNoVideoMessage) {
  GameLanguageManager::languageMap[CombineAdsManager::kNoVideoTextId] = "No video now";
  auto& popup = platform::SceneObject::Create("Popup").Add<PopupMessageHandler>();
  popup.frame = platform::SceneObject::Create("Frame").Add<platform::UiRect>();
  popup.messageText = platform::SceneObject::Create("Text").Add<platform::Label>();
  auto& front = platform::SceneObject::Create("Combine").Add<CombineAdsManager>();
  int paid = 0;
  EXPECT_TRUE(front.IsAdsAvailable());
  front.ShowAdsAndGetReward([&] { ++paid; });
  Frames(3);
  EXPECT_EQ(paid, 1);
  Frames(30);
  EXPECT_EQ(popup.messageText->text(), "");

  front.onVideoAds = false;
  EXPECT_FALSE(front.IsAdsAvailable());
  front.ShowAdsAndGetReward([&] { ++paid; });
  Frames(30);  // the toast's frame opens before its text shows
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(popup.messageText->text(), "No video now");
  EXPECT_EQ(service->shown().size(), 1u);
}

}  // namespace
}  // namespace game
