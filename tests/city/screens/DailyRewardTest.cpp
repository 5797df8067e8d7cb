#include <gtest/gtest.h>

#include <optional>

#include "HeldCity.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"
#include "rules/TimeManager.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {
namespace {

class DailyLadder : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    GameLanguageManager::languageMap[1072] = "Day";
    GameLanguageManager::languageMap[1074] = "Next reward";
    screen = &platform::SceneObject::Create("daily").Add<DailyRewardViewHandler>();
    screen->group = &platform::SceneObject::Create("group");
    screen->group->SetActive(false);
    screen->timeText = platform::SceneObject::Create("time").Add<platform::Label>();
    for (int i = 0; i < 28; ++i) {
      auto& box = platform::SceneObject::Create("box").Add<DailyRewardBoxData>();
      box.gotGroup = &platform::SceneObject::Create("got");
      box.titleImage = platform::SceneObject::Create("title").Add<platform::Image>();
      box.dayText = platform::SceneObject::Create("day").Add<platform::Label>();
      screen->boxes.emplace_back(box);
    }
    held.emplace();
  }
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }

  platform::TempFolder folder{"daily"};
  DailyRewardViewHandler* screen = nullptr;
  std::optional<HeldCity> held;
};

TEST_F(DailyLadder, FirstOpeningPaysTheFirstStep) {
  const int64_t coins = GameData::coin();
  screen->OpenButton();
  EXPECT_EQ(GameData::coin(), coins + 500);
  EXPECT_EQ(GameData::localDailyRewardDay(), 1);
  EXPECT_EQ(GameData::localDailyRewardTime(), 86400);
  EXPECT_EQ(screen->timeText->text(), "Next reward: " + TimeManager::SecToStringTime(86400));
  EXPECT_EQ(screen->boxes[1]->dayText->text(), "Day 2");
  EXPECT_FALSE(screen->boxes[0]->gotGroup->activeSelf());  // marked a second later
  Frames(61);
  EXPECT_TRUE(screen->boxes[0]->gotGroup->activeSelf());
  EXPECT_EQ(screen->boxes[6]->titleImage->color(), screen->specialDayColor);
  EXPECT_EQ(screen->boxes[5]->titleImage->color(), screen->normalDayColor);
  screen->OpenButton();  // already shown: nothing
  EXPECT_EQ(GameData::localDailyRewardDay(), 1);
}

TEST_F(DailyLadder, TheCoinsFlyToTheCounterFromTheClaimedBox) {
  content::RegisterCityFxContent();
  content::BuildVisualEffectManager(platform::SceneObject::Create("effects"));
  screen->frame = &platform::SceneObject::Create("frame");
  screen->boxes[0]->itemIcon = platform::SceneObject::Create("icon").Add<platform::Image>();
  const int64_t coins = GameData::coin();
  GameData::displayCoin = coins;
  screen->OpenButton();
  EXPECT_EQ(GameData::coin(), coins + 500);  // paid at once
  EXPECT_EQ(GameData::displayCoin, coins);   // shown when the box lands
  Frames(73);                                 // 1.2 s
  EXPECT_EQ(GameData::displayCoin, coins + 500);
}

TEST_F(DailyLadder, AWaitingCountdownPaysNothing) {
  GameData::setLocalDailyRewardDay(3);
  GameData::setLocalDailyRewardTime(5);
  const int32_t diamonds = GameData::diamond();
  screen->OpenButton();
  EXPECT_EQ(GameData::diamond(), diamonds);
  EXPECT_EQ(GameData::localDailyRewardDay(), 3);
  EXPECT_TRUE(screen->boxes[2]->gotGroup->activeSelf());
  EXPECT_FALSE(screen->boxes[3]->gotGroup->activeSelf());
  EXPECT_FALSE(held->Started());
}

TEST_F(DailyLadder, EachStepPaysItsRowAndTheEndSkipsTheScreen) {
  const size_t guns = GameData::localGunMap->size();
  for (int32_t k = 0; k < 28; ++k) {
    const auto& row = *GameDatabase::GetDailyReward(k);
    const int64_t coins = GameData::coin();
    const int32_t diamonds = GameData::diamond();
    const int32_t points = GameData::specialPoint();
    GameData::setLocalDailyRewardTime(0);
    screen->group->SetActive(false);
    screen->OpenButton();
    EXPECT_EQ(GameData::localDailyRewardDay(), k + 1);
    const int32_t v = row.getRewardValue();
    EXPECT_EQ(GameData::coin(), coins + (row.getRewardType() == 0 ? v : 0)) << k;
    EXPECT_EQ(GameData::diamond(), diamonds + (row.getRewardType() == 1 ? v : 0)) << k;
    EXPECT_EQ(GameData::specialPoint(), points + (row.getRewardType() == 2 ? v : 0)) << k;
  }
  EXPECT_EQ(GameData::localGunMap->size(), guns + 2);  // the hand gun of step 7 and the shotgun of step 28
  GameData::setLocalDailyRewardTime(0);
  screen->group->SetActive(false);
  screen->OpenButton();
  EXPECT_TRUE(held->Started());
  EXPECT_FALSE(screen->group->activeSelf());
  EXPECT_EQ(GameData::localDailyRewardDay(), 28);
}

}  // namespace
}  // namespace game::testing
