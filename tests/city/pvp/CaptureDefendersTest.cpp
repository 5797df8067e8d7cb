// The capture defender roster and team: unlock order and prices, level-ups,
// the boss level and its maximum, the selector's choice and the team's DP.
#include <gtest/gtest.h>

#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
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
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

template <typename T>
platform::Ref<T> Make(const char* name, platform::SceneObject* parent) {
  return platform::Ref<T>(&platform::SceneObject::Create(name, parent).Add<T>());
}

class CaptureDefenders : public ::testing::Test {
 protected:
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
    detail->unlockButton = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("button", &detail->object()));
    auto& teamObject = platform::SceneObject::Create("team");
    team = &teamObject.Add<CaptureViewTeamHandler>();
    team->totalDpText = Make<platform::Label>("total", &teamObject);
    team->bossDpText = Make<platform::Label>("boss", &teamObject);
    team->defenderDpText = Make<platform::Label>("defenders", &teamObject);
    team->levelUpBossCoinText = Make<platform::Label>("price", &teamObject);
    team->selectHandler = Make<CaptureViewTeamSelectHandler>("selector", &teamObject);
    team->selectHandler->teamHandler = platform::Ref<CaptureViewTeamHandler>(team);
    for (int i = 0; i < 12; ++i) team->selectHandler->boxes.push_back(Make<CaptureViewTeamSelectBoxData>("pick", &team->selectHandler->object()));
  }
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  static void Coins(int64_t n) {
    GameData::AddCoin(n);
    GameData::displayCoin += n;
  }
  static UserUnlockItem& Defender(int32_t id) { return *GameData::localCaptureDefenderMap->at(id); }
  static std::vector<int32_t> Team() {
    std::vector<int32_t> ids;
    for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) ids.push_back(item->getAssignId());
    return ids;
  }
  platform::TempFolder folder{"capture-defenders"};
  CaptureViewDefenderHandler* roster = nullptr;
  CaptureViewTeamHandler* team = nullptr;
};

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
  EXPECT_EQ(detail->lockedText->text(), "t2052\nD700002");

  // 299 coins are not enough for defender 1; 300 are.
  roster->SelectedBoxButton(1);
  Coins(299);
  detail->LevelUpAndUnlockButton();
  EXPECT_FALSE(Defender(1).getHasUnlocked());
  Coins(1);
  detail->LevelUpAndUnlockButton();
  EXPECT_TRUE(Defender(1).getHasUnlocked());
  EXPECT_EQ(Defender(1).getLevel(), 1);
  EXPECT_EQ(GameData::displayCoin, 0);
  roster->SelectedBoxButton(2);
  EXPECT_EQ(detail->costText->text(), "5000");

  // Two level-ups of defender 1 cost 1200 each: DP 8 + 16.
  roster->SelectedBoxButton(1);
  Coins(2400);
  detail->LevelUpAndUnlockButton();
  detail->LevelUpAndUnlockButton();
  EXPECT_EQ(Defender(1).getLevel(), 3);
  EXPECT_EQ(detail->dpText->text(), "8 + 16");
  EXPECT_EQ(detail->levelText->text(), "3 / 20");
  // Defender 4 is the first priced in diamonds; out of order it cannot be bought.
  GameData::AddDiamond(1000);
  GameData::displayDiamond += 1000;
  roster->SelectedBoxButton(4);
  detail->LevelUpAndUnlockButton();
  EXPECT_FALSE(Defender(4).getHasUnlocked());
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
  EXPECT_EQ(team->bossDpText->text(), "DP: 4");
  EXPECT_EQ(team->defenderDpText->text(), "DP: 3");
  EXPECT_EQ(team->totalDpText->text(), "DP: 7");
  EXPECT_EQ(team->levelUpBossCoinText->text(), UnitValue(int64_t(12)).value());
  // Up to the maximum of 10, then raised by 10 for 10 diamonds.
  GameData::AddCaptureBossLevel(9);
  Coins(309);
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
  selector->SelectButton(0);
  selector->ConfirmButton();  // nothing chosen: refused
  EXPECT_EQ(Team(), (std::vector<int32_t>{0, -1, -1, -1}));
  for (int32_t id : {3, 1, 2}) selector->SelectButton(id);
  selector->ConfirmButton();
  EXPECT_EQ(Team(), (std::vector<int32_t>{3, 1, 2, -1}));
  selector->OpenButton();
  selector->SelectButton(3);
  EXPECT_EQ(selector->tempSelectedIndexs, (std::vector<int32_t>{1, 2, -1, -1}));
  for (int32_t id : {0, 3, 4}) selector->SelectButton(id);  // a fifth is ignored
  EXPECT_EQ(selector->tempSelectedIndexs, (std::vector<int32_t>{1, 2, 0, 3}));
  selector->ConfirmButton();
  EXPECT_EQ(CaptureViewTeamHandler::DefendersDp(), 8 + 18 + 3 + 30);
  EXPECT_EQ(GameData::TotalCaptureTeamDp(), Formula::getCaptureBossDP(11) + 59);
}

}  // namespace
}  // namespace game
