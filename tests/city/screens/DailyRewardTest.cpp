/*
 * Checks the daily reward ladder: what a step pays, how the countdown blocks it, and how the
 * screen hands over to the city. OpenButton is the way in for these tests; depending on the stored
 * day, the stored time and whether the group is shown, it pays a step, just shows the ladder, or
 * skips the screen. Payment changes GameData at once, while the "got" mark and the displayed coin
 * counter follow later, so tests step frames before reading them. Most tests use a bare hand-built
 * screen; the last one uses the parts built by the scene content.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "PlayerInput.h"
#include <optional>
#include "HeldCity.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/ScreensContent.h"
#include "platform/ui/UiCanvas.h"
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

// Sets up a new profile in a temporary folder and a minimal ladder of 28 boxes with a hidden
// group. HeldCity tells through Started() whether closing or skipping the screen has let the city
// begin.
class DailyLadder : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    // The data path points to the temporary folder before a profile is made, so saves from the
    // test land there.
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    // This dictionary is static and would carry values over from an earlier test. The tables are
    // then loaded before the profile is created.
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
    // Members are constructed before SetUp runs, so the optional delays HeldCity until the engine
    // has been reset and the profile is loaded.
    held.emplace();
  }
  // The temporary folder is destroyed after TearDown. Background saves must be finished by then,
  // or they would write into a folder that is going away.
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
  // The first step pays 500 coins and starts a countdown of 86400 seconds, which is 24 hours.
  EXPECT_EQ(GameData::coin(), coins + 500);
  EXPECT_EQ(GameData::localDailyRewardDay(), 1);
  EXPECT_EQ(GameData::localDailyRewardTime(), 86400);
  EXPECT_EQ(screen->timeText->text(), "Next reward: " + TimeManager::SecToStringTime(86400));
  EXPECT_EQ(screen->boxes[1]->dayText->text(), "Day 2");
  EXPECT_FALSE(screen->boxes[0]->gotGroup->activeSelf());  // marked a second later
  // 61 frames at 60 per second is just over one second, the delay after which the claimed box gets
  // its mark.
  Frames(61);
  EXPECT_TRUE(screen->boxes[0]->gotGroup->activeSelf());
  // Boxes count from 0, so box 6 is day 7 and wears the special colour, while day 6 beside it has
  // the normal one.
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
  // coin and displayCoin are separate values. They start equal here, so the later difference can
  // come only from the reward still in flight.
  GameData::displayCoin = coins;
  screen->OpenButton();
  EXPECT_EQ(GameData::coin(), coins + 500);  // paid at once
  EXPECT_EQ(GameData::displayCoin, coins);   // shown when the box lands
  Frames(73);                                 // 1.2 s
  EXPECT_EQ(GameData::displayCoin, coins + 500);
}

TEST_F(DailyLadder, AWaitingCountdownPaysNothing) {
  // Three steps are claimed and 5 seconds remain, so opening pays nothing. Boxes 0 to 2 are the
  // claimed ones, and box 3 is the next in line.
  GameData::setLocalDailyRewardDay(3);
  GameData::setLocalDailyRewardTime(5);
  const int32_t diamonds = GameData::diamond();
  screen->OpenButton();
  EXPECT_EQ(GameData::diamond(), diamonds);
  EXPECT_EQ(GameData::localDailyRewardDay(), 3);
  EXPECT_TRUE(screen->boxes[2]->gotGroup->activeSelf());
  EXPECT_FALSE(screen->boxes[3]->gotGroup->activeSelf());
  // The ladder is on show and waiting for the player, so the city has not been let go.
  EXPECT_FALSE(held->Started());
}

TEST_F(DailyLadder, EachStepPaysItsRowAndTheEndSkipsTheScreen) {
  const size_t guns = GameData::localGunMap->size();
  for (int32_t k = 0; k < 28; ++k) {
    const auto& row = *GameDatabase::GetDailyReward(k);
    const int64_t coins = GameData::coin();
    const int32_t diamonds = GameData::diamond();
    const int32_t points = GameData::specialPoint();
    // Zero time makes the next step due. The group is hidden as well, because OpenButton does
    // nothing while the ladder is already shown.
    GameData::setLocalDailyRewardTime(0);
    screen->group->SetActive(false);
    screen->OpenButton();
    EXPECT_EQ(GameData::localDailyRewardDay(), k + 1);
    const int32_t v = row.getRewardValue();
    // Reward type 0 is coins, 1 diamonds and 2 special points. All three are checked on each step,
    // so a payment into the wrong one is caught; for another type, none of them may change.
    EXPECT_EQ(GameData::coin(), coins + (row.getRewardType() == 0 ? v : 0)) << k;
    EXPECT_EQ(GameData::diamond(), diamonds + (row.getRewardType() == 1 ? v : 0)) << k;
    EXPECT_EQ(GameData::specialPoint(), points + (row.getRewardType() == 2 ? v : 0)) << k;
  }
  EXPECT_EQ(GameData::localGunMap->size(), guns + 2);  // the hand gun of step 7 and the shotgun of step 28
  // With all 28 steps claimed, nothing is left to pay even though the time is up. The button then
  // starts the city directly, the group stays hidden and the day stays at 28.
  GameData::setLocalDailyRewardTime(0);
  screen->group->SetActive(false);
  screen->OpenButton();
  EXPECT_TRUE(held->Started());
  EXPECT_FALSE(screen->group->activeSelf());
  EXPECT_EQ(GameData::localDailyRewardDay(), 28);
}

TEST_F(DailyLadder, TheSceneLadderShowsEachRewardsPictureAndItsButtonCloses) {
  content::RegisterCityFxContent();
  auto& canvas = platform::UiCanvas::Create("canvas");
  auto& real = platform::SceneObject::Create("DailyReward", &canvas.object()).Add<DailyRewardViewHandler>();
  content::BuildDailyRewardParts(real);
  real.group->SetActive(false);
  ASSERT_EQ(real.boxes.size(), 28u);
  real.OpenButton();
  // Gives an empty string when the image or its sprite is missing, so an unset picture fails the
  // comparison without a null access.
  const auto name = [](const platform::Ref<platform::Image>& i) { return i && i->sprite() ? i->sprite()->name : ""; };
  const auto& b = real.boxes;
  // Step: the value icon or the item icon with its stars.
  EXPECT_EQ(name(b[0]->valueIcon), "Coin");
  EXPECT_EQ(b[0]->valueText->text(), "$ 500");
  EXPECT_EQ(name(b[2]->valueIcon), "Diamond");
  EXPECT_EQ(name(b[8]->valueIcon), "SpecialPoint");
  EXPECT_EQ(b[8]->valueText->text(), "x 100");
  // Steps are box indexes, so 6, 13, 20 and 27 are days 7, 14, 21 and 28. These show an item with
  // stars in place of a value.
  const std::tuple<size_t, const char*, const char*> items[] = {
      {6, "gun_0", "3stars"}, {13, "Mask", "4stars"}, {20, "Bag", "4stars"}, {27, "gun_3", "4stars"}};
  for (const auto& [step, icon, stars] : items) {
    EXPECT_TRUE(b[step]->uiItemGroup->activeSelf()) << step;
    EXPECT_FALSE(b[step]->uiValueGroup->activeSelf()) << step;
    EXPECT_EQ(name(b[step]->itemIcon), icon) << step;
    EXPECT_EQ(name(b[step]->itemStarsIcon), stars) << step;
  }
  Frames(61);
  EXPECT_TRUE(b[0]->gotGroup->activeSelf());
  platform::SceneObject* close = nullptr;
  // The close button is found by its name among the frame's direct children, so renaming it or
  // moving it deeper would make the test stop at the assertion below.
  for (platform::Transform* t : real.frame->transform().children())
    if (t->object().name() == "closeButton") close = &t->object();
  ASSERT_NE(close, nullptr);
  // Pressing through PlayerInput tests the button's wiring as well as its effect. A few frames
  // then let the closing take place, after which the city starts.
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  Frames(3);
  EXPECT_FALSE(real.group->activeSelf());
  EXPECT_TRUE(held->Started());
}

}  // namespace
}  // namespace game::testing
