// The capture defender roster and team: unlock order and prices, level-ups,
// the boss level and its maximum, the selector's choice and the team's DP,
// the slot and detail models and the detail bars.
#include <gtest/gtest.h>

#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "platform/core/Assets.h"
#include "platform/ui/UiRect.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Label.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "rules/StaticHelper.h"
#include "tables/CaptureDefenderDatabase.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

// Tests the capture defenders from the roster that unlocks and levels them to the team that uses
// them, on handlers wired by hand from small scene objects. Make does much of that wiring: it puts
// a component on a fresh object under a parent and returns a reference to it. Roster, selector and
// team panel meet in the defender and team records of GameData, so a change made through one shows
// in another after a refresh. Tests set flags and money, call the button handlers directly and
// read labels, models and bar widths, stepping the engine where a display needs time.
template <typename T>
platform::Ref<T> Make(const char* name, platform::SceneObject* parent) {
  return platform::Ref<T>(&platform::SceneObject::Create(name, parent).Add<T>());
}

// Holds a roster and a team panel with only the parts that the basic tests use. Slot boxes,
// models, bars and the boss buttons stay unset here and are added by the tests that look at them,
// so the handlers have to run without them.
class CaptureDefenders : public ::testing::Test {
 protected:
  // Engine, settings and save path are set up before the profile is made, so no state passes from
  // one test to the next. The tables are read first because the profile and the prices depend on
  // them.
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(5);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    // Each name contains its id, so a locked text shows which defender it means.
    for (int32_t id = 700001; id <= 700012; ++id) GameLanguageManager::languageMap[id] = "D" + std::to_string(id);
    for (int32_t id : {1052, 1093, 2052, 5024, 5029, 5001, 5002}) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    auto& rosterObject = platform::SceneObject::Create("roster");
    roster = &rosterObject.Add<CaptureViewDefenderHandler>();
    roster->detailBox = Make<CaptureViewDefenderDetailBox>("detail", &rosterObject);
    auto* detail = roster->detailBox.get();
    detail->levelText = Make<platform::Label>("level", &detail->object());
    detail->dpText = Make<platform::Label>("dp", &detail->object());
    detail->costText = Make<platform::Label>("cost", &detail->object());
    detail->functionText = Make<platform::Label>("function", &detail->object());
    detail->lockedText = Make<platform::Label>("locked", &detail->object());
    // A bare object is enough, as the tests read only whether it is shown and call the press
    // handler themselves.
    detail->unlockButton = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("button", &detail->object()));
    auto& teamObject = platform::SceneObject::Create("team");
    team = &teamObject.Add<CaptureViewTeamHandler>();
    team->totalDpText = Make<platform::Label>("total", &teamObject);
    team->bossDpText = Make<platform::Label>("boss", &teamObject);
    team->defenderDpText = Make<platform::Label>("defenders", &teamObject);
    team->levelUpBossCoinText = Make<platform::Label>("price", &teamObject);
    team->selectHandler = Make<CaptureViewTeamSelectHandler>("selector", &teamObject);
    // The selector needs the way back to the panel, since confirming a choice also redraws the
    // team's slots.
    team->selectHandler->teamHandler = platform::Ref<CaptureViewTeamHandler>(team);
    // One box for each of the twelve defenders, ids 0 to 11.
    for (int i = 0; i < 12; ++i) team->selectHandler->boxes.push_back(Make<CaptureViewTeamSelectBoxData>("pick", &team->selectHandler->object()));
  }
  // Background saves have to end before the temporary folder is destroyed with the fixture.
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  // The balance and the displayed figure are separate counters, so both are raised by the same
  // sum. It adds to what is there: Coins(299) followed by Coins(1) makes 300.
  static void Coins(int64_t n) {
    GameData::AddCoin(n);
    GameData::displayCoin += n;
  }
  // A reference to the save's own record, so setters called on it skip prices and unlock order.
  static UserUnlockItem& Defender(int32_t id) { return *GameData::localCaptureDefenderMap->at(id); }
  // Defender ids in slot order, with -1 for an empty slot.
  static std::vector<int32_t> Team() {
    std::vector<int32_t> ids;
    for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) ids.push_back(item->getAssignId());
    return ids;
  }
  platform::TempFolder folder{"capture-defenders"};
  CaptureViewDefenderHandler* roster = nullptr;
  CaptureViewTeamHandler* team = nullptr;
};

// Defender 0 is owned from the start and offers a level-up, defender 1 can be bought for 300
// coins, and defender 2 stays locked until defender 1 is owned.
TEST_F(CaptureDefenders, RosterUnlocksInOrderAndLevelsForItsPrices) {
  auto* detail = roster->detailBox.get();
  roster->Refresh();
  EXPECT_EQ(detail->functionText->text(), "t1052");
  EXPECT_EQ(detail->costText->text(), UnitValue(int64_t(100)).value());
  EXPECT_EQ(CaptureViewDefenderDetailBox::NextItemIndex(), 2);
  roster->SelectedBoxButton(1);
  EXPECT_EQ(detail->functionText->text(), "t1093");
  EXPECT_EQ(detail->costText->text(), "300");
  roster->SelectedBoxButton(2);
  EXPECT_FALSE(detail->unlockButton->activeSelf());
  // Names start at 700001 for defender 0, so D700002 is defender 1, the one that has to be
  // unlocked first.
  EXPECT_EQ(detail->lockedText->text(), "t2052\nD700002");

  // 299 coins are not enough for defender 1; 300 are.
  roster->SelectedBoxButton(1);
  Coins(299);
  detail->LevelUpAndUnlockButton();
  EXPECT_FALSE(Defender(1).getHasUnlocked());
  // The refused press took nothing, so one more coin makes exactly 300 and the balance ends at 0.
  Coins(1);
  detail->LevelUpAndUnlockButton();
  EXPECT_TRUE(Defender(1).getHasUnlocked());
  EXPECT_EQ(Defender(1).getLevel(), 1);
  EXPECT_EQ(GameData::displayCoin, 0);
  // With defender 1 owned, the same selection now shows a price.
  roster->SelectedBoxButton(2);
  EXPECT_EQ(detail->costText->text(), "5000");

  // Two level-ups of defender 1 cost 1200 each: DP 8 + 16.
  roster->SelectedBoxButton(1);
  Coins(2400);
  detail->LevelUpAndUnlockButton();
  detail->LevelUpAndUnlockButton();
  EXPECT_EQ(Defender(1).getLevel(), 3);
  // Base DP plus the part gained by levels: level 3 gives 8 + 8 * (3 - 1), shown as 8 + 16.
  EXPECT_EQ(detail->dpText->text(), "8 + 16");
  EXPECT_EQ(detail->levelText->text(), "3 / 20");
  // Defender 4 is the first priced in diamonds; out of order it cannot be bought.
  GameData::AddDiamond(1000);
  GameData::displayDiamond += 1000;
  roster->SelectedBoxButton(4);
  detail->LevelUpAndUnlockButton();
  EXPECT_FALSE(Defender(4).getHasUnlocked());
  // Setting the flags opens the way to defender 4 without paying. The press that follows takes 40
  // of the 1000 diamonds.
  Defender(2).setHasUnlocked(true);
  Defender(3).setHasUnlocked(true);
  roster->SelectedBoxButton(4);
  detail->LevelUpAndUnlockButton();
  EXPECT_TRUE(Defender(4).getHasUnlocked());
  EXPECT_EQ(GameData::displayDiamond, 960);
  // Level 20 hides the button and a stale press does nothing.
  Defender(4).setLevel(20);
  roster->SelectedBoxButton(4);
  EXPECT_FALSE(detail->unlockButton->activeSelf());
  Coins(100000);
  detail->LevelUpAndUnlockButton();
  EXPECT_EQ(Defender(4).getLevel(), 20);
}

TEST_F(CaptureDefenders, BossLevelItsMaximumAndTheTeamChoice) {
  team->Refresh();
  platform::Engine::Step(0.5f);
  // A new profile has a boss of level 1 with DP 4 and defender 0 with DP 3 in the first slot,
  // which makes 7.
  EXPECT_EQ(team->bossDpText->text(), "DP: 4");
  EXPECT_EQ(team->defenderDpText->text(), "DP: 3");
  EXPECT_EQ(team->totalDpText->text(), "DP: 7");
  EXPECT_EQ(team->levelUpBossCoinText->text(), UnitValue(int64_t(12)).value());
  // Up to the maximum of 10, then raised by 10 for 10 diamonds.
  GameData::AddCaptureBossLevel(9);
  Coins(309);
  // At the maximum the press takes no coins. The 309 are the exact price of the step from 10 to
  // 11, which is paid once the maximum has been raised.
  team->LevelUpBossButton();
  EXPECT_EQ(GameData::captureBossLevel(), 10);
  EXPECT_EQ(GameData::displayCoin, 309);
  GameData::AddDiamond(10);
  GameData::displayDiamond += 10;
  team->UpgradeBossMaxLevel();
  EXPECT_EQ(GameData::captureBossMaxLevel(), 20);
  team->LevelUpBossButton();
  EXPECT_EQ(GameData::captureBossLevel(), 11);
  EXPECT_EQ(GameData::displayCoin, 0);
  team->UpgradeBossMaxLevel();  // no diamonds left
  EXPECT_EQ(GameData::captureBossMaxLevel(), 20);

  // Choosing 3, 1, 2 after emptying the choice; 3 off again moves the others up.
  for (int32_t id : {1, 2, 3}) Defender(id).setHasUnlocked(true);
  auto* selector = team->selectHandler.get();
  selector->OpenButton();
  // Opening loads the current team, so selecting defender 0 takes it out and leaves an empty
  // choice.
  selector->SelectButton(0);
  selector->ConfirmButton();  // nothing chosen: refused
  EXPECT_EQ(Team(), (std::vector<int32_t>{0, -1, -1, -1}));
  // The choice stays open after the refusal, and the picks fill the slots in the order of the
  // presses, not by id.
  for (int32_t id : {3, 1, 2}) selector->SelectButton(id);
  selector->ConfirmButton();
  EXPECT_EQ(Team(), (std::vector<int32_t>{3, 1, 2, -1}));
  selector->OpenButton();
  selector->SelectButton(3);
  // Taking out the first entry closes the gap: {3, 1, 2, -1} becomes {1, 2, -1, -1}.
  EXPECT_EQ(selector->tempSelectedIndexs, (std::vector<int32_t>{1, 2, -1, -1}));
  for (int32_t id : {0, 3, 4}) selector->SelectButton(id);  // a fifth is ignored
  EXPECT_EQ(selector->tempSelectedIndexs, (std::vector<int32_t>{1, 2, 0, 3}));
  selector->ConfirmButton();
  // Defenders 1, 2, 0 and 3 in slot order, each at level 1, which makes 59.
  EXPECT_EQ(CaptureViewTeamHandler::DefendersDp(), 8 + 18 + 3 + 30);
  // The team's total is the boss's DP at level 11 plus those 59.
  EXPECT_EQ(GameData::TotalCaptureTeamDp(), Formula::getCaptureBossDP(11) + 59);
}

// The panel's slot models, its two boss buttons at the limits, and a team
// whose filled slot is not the first, compacted by the selector.
TEST_F(CaptureDefenders, SlotModelsBossButtonsAndACompactedTeam) {
  // An empty builder yields a plain object. That is enough, as the checks ask which model exists
  // and where it hangs.
  for (int32_t id = 0; id < 12; ++id)
    platform::Assets::RegisterTemplate("Prefabs/Character/Enemy/defender_" + std::to_string(id),
                                       [](platform::SceneObject&) {});
  // Receives the toast with which the level-up button answers at its limit.
  auto& popup = platform::SceneObject::Create("popup").Add<PopupMessageHandler>();
  popup.frame = Make<platform::UiRect>("frame", &popup.object());
  popup.messageText = Make<platform::Label>("message", &popup.object());
  team->upgradeMaxBossButton = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("max", &team->object()));
  team->levelupBossButton = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("up", &team->object()));
  for (int i = 0; i < 4; ++i) {
    // Pushed in slot order, so that box i shows team slot i.
    auto box = Make<CaptureViewTeamBoxData>("slot", &team->object());
    box->modelGroup = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("models", &box->object()));
    team->boxes.push_back(box);
  }
  auto& boxes = team->boxes;
  // True if the box has a model and it hangs under that box's own group. The model is tested
  // first, so the parent is not read through an empty reference.
  auto modelUnder = [&](size_t i) {
    return boxes[i]->model && boxes[i]->model->transform().parent() == &boxes[i]->modelGroup->transform();
  };
  team->Refresh();
  EXPECT_EQ(boxes[0]->modelId, 0);
  EXPECT_TRUE(modelUnder(0));
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(boxes[i]->model) << i;

  // Level 10 of 10: the level-up button stays and answers with a toast.
  GameData::AddCaptureBossLevel(9);
  Coins(100000);
  team->Refresh();
  team->LevelUpBossButton();
  platform::Engine::Step(0.3f);
  EXPECT_EQ(popup.messageText->text(), "t5024");
  EXPECT_EQ(GameData::captureBossLevel(), 10);
  EXPECT_TRUE(team->levelupBossButton->activeSelf());
  // A maximum of 990 is raised to 999 and its button goes; the level-up
  // button only goes when the level itself is 999.
  GameData::AddCaptureBossMaxLevel(980);
  GameData::AddDiamond(10);
  GameData::displayDiamond += 10;
  team->UpgradeBossMaxLevel();
  EXPECT_EQ(GameData::captureBossMaxLevel(), 999);
  EXPECT_EQ(GameData::displayDiamond, 0);
  EXPECT_FALSE(team->upgradeMaxBossButton->activeSelf());
  EXPECT_TRUE(team->levelupBossButton->activeSelf());
  // 10 + 989 = 999, the level at which the level-up button goes too.
  GameData::AddCaptureBossLevel(989);
  team->Refresh();
  EXPECT_FALSE(team->levelupBossButton->activeSelf());

  // Slot 0 empty, slot 1 holding defender 2: the selector moves it to the front.
  Defender(2).setHasUnlocked(true);
  // The slots are written directly to make a team with a gap, which the selector itself would
  // close. Refresh draws them as they are: box 0 empty with id -1, box 1 with defender 2.
  GameData::localCaptureDefenderTeamMap->at(0)->setAssignId(-1);
  GameData::localCaptureDefenderTeamMap->at(1)->setAssignId(2);
  team->Refresh();
  EXPECT_FALSE(boxes[0]->model);
  EXPECT_EQ(boxes[0]->modelId, -1);
  EXPECT_EQ(boxes[1]->modelId, 2);
  auto* selector = team->selectHandler.get();
  selector->OpenButton();
  EXPECT_EQ(selector->tempSelectedIndexs, (std::vector<int32_t>{2, -1, -1, -1}));
  // getBoxData searches by defender id, not by box index: with defenders 0 and 2 unlocked, id 2
  // sits in box 1.
  CaptureViewTeamSelectBoxData* pick = selector->getBoxData(2);
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick, selector->boxes[1].get());  // the second unlocked defender takes the second box
  selector->ConfirmButton();
  EXPECT_EQ(Team(), (std::vector<int32_t>{2, -1, -1, -1}));
  // Confirming stores the compacted team and redraws the slots, so the model is now in box 0 and
  // box 1 is empty.
  EXPECT_EQ(boxes[0]->modelId, 2);
  EXPECT_TRUE(modelUnder(0));
  EXPECT_FALSE(boxes[1]->model);
  // An unchanged confirm keeps the model; a roster level-up shows in the DP.
  const platform::SceneObject* kept = boxes[0]->model.get();
  selector->OpenButton();
  selector->ConfirmButton();
  EXPECT_EQ(boxes[0]->model.get(), kept);
  Defender(2).setLevel(4);
  team->Refresh();
  platform::Engine::Step(0.5f);
  // Defender 2 has a base DP of 18, so level 4 gives 4 * 18 = 72. Reading the base from the table
  // keeps this check valid if the table changes.
  const int32_t dp = 4 * GameDatabase::captureDefenderMap.at(2)->getBaseDp();
  EXPECT_EQ(team->defenderDpText->text(), "DP: " + std::to_string(dp));
  EXPECT_EQ(team->totalDpText->text(), "DP: " + std::to_string(Formula::getCaptureBossDP(999) + dp));
}

// The detail box's bars and model: defender 11 at level 20 fills both bars,
// a level-1 defender has no extra bar, and showing the same defender again
// keeps its model and replays the bars from zero.
TEST_F(CaptureDefenders, DetailBarsModelAndListLevels) {
  // Registered before the first refresh, since that call already creates the model of defender 0.
  for (int32_t id = 0; id < 12; ++id)
    platform::Assets::RegisterTemplate("Prefabs/Character/Enemy/defender_" + std::to_string(id),
                                       [](platform::SceneObject&) {});
  auto* detail = roster->detailBox.get();
  // The fixture leaves the model group and both bars unset, so they are added before the detail
  // box is drawn for the first time.
  detail->defenderGroup = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("model", &detail->object()));
  detail->baseDpBar = Make<platform::UiRect>("base", &detail->object());
  detail->extraDpBar = Make<platform::UiRect>("extra", &detail->object());
  for (int i = 0; i < 12; ++i) {
    // The list is indexed by defender id, so box 0 belongs to defender 0, the one owned from the
    // start.
    auto box = Make<CaptureViewDefenderBoxData>("entry", &roster->object());
    box->levelText = Make<platform::Label>("level", &box->object());
    box->lockedGroup = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("locked", &box->object()));
    roster->boxes.push_back(box);
  }
  auto width = [](const platform::Ref<platform::UiRect>& bar) { return bar->sizeDelta().x; };
  roster->Refresh();
  EXPECT_EQ(detail->modelIndex, 0);
  ASSERT_TRUE(detail->defenderModel);
  EXPECT_EQ(detail->defenderModel->transform().parent(), &detail->defenderGroup->transform());
  for (size_t i = 1; i < 12; ++i) EXPECT_TRUE(roster->boxes[i]->lockedGroup->activeSelf()) << i;
  platform::Engine::Step(0.7f);
  // The scale gives 193 DP a width of 100, so a base DP of 3 makes 3 / 193 * 100, about 1.55.
  EXPECT_NEAR(width(detail->baseDpBar), 3.0f / 193.0f * 100.0f, 0.01f);
  EXPECT_EQ(width(detail->extraDpBar), 0.0f);  // level 1: no extra bar
  EXPECT_EQ(detail->dpText->text(), "3");
  // The same defender again: the model stays, the bars start from zero.
  const platform::SceneObject* kept = detail->defenderModel.get();
  roster->SelectedBoxButton(0);
  EXPECT_EQ(detail->defenderModel.get(), kept);
  // Read without a step after the selection, so it shows the start of the replay; the bar stood at
  // about 1.55 before.
  EXPECT_EQ(width(detail->baseDpBar), 0.0f);
  // Defender 11 at level 20: both bars full, no button.
  for (int32_t id = 1; id < 12; ++id) Defender(id).setHasUnlocked(true);
  Defender(11).setLevel(20);
  Defender(1).setLevel(3);
  roster->SelectedBoxButton(11);
  EXPECT_NE(detail->defenderModel.get(), kept);
  EXPECT_EQ(detail->modelIndex, 11);
  platform::Engine::Step(0.4f);
  platform::Engine::Step(0.4f);
  EXPECT_NEAR(width(detail->baseDpBar), 100.0f, 0.01f);
  // The two bars have different full widths: 100 for the base, 120 for the extra part.
  EXPECT_NEAR(width(detail->extraDpBar), 120.0f, 0.01f);
  EXPECT_EQ(detail->levelText->text(), "20 / 20");
  EXPECT_FALSE(detail->unlockButton->activeSelf());
  // The levels were written straight to the records, so the list is redrawn before its texts are
  // read.
  roster->Refresh();
  EXPECT_EQ(roster->boxes[1]->levelText->text(), "3");
  EXPECT_EQ(roster->boxes[11]->levelText->text(), "20");
  EXPECT_FALSE(roster->boxes[11]->lockedGroup->activeSelf());
}

}  // namespace
}  // namespace game
