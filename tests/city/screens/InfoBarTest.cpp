/*
 * Drives the health bar through frames of one sixtieth of a second and checks its fill, texts and
 * low-health warning. The fixture puts a 200-point player into the battle's player list and starts
 * the fill at 0.5; RefreshBar then sets a target share, which the bar approaches over later
 * frames. The total text takes its points from the player's own state, so the tests set that state
 * before refreshing.
 */
#include <gtest/gtest.h>

#include "city/screens/InterfaceInfoData.h"
#include "city/world/BattleManager.h"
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
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {
namespace {

class InfoBar : public ::testing::Test {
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
    auto& battle = platform::SceneObject::Create("battle").Add<BattleManager>();
    player = &platform::SceneObject::Create("player").Add<HumanController>();
    player->InitEnemy(200, 1, 0, 0, 0, 0, 0);
    battle.players = {platform::Ref<HumanController>(*player)};
    bar = &platform::SceneObject::Create("info").Add<InterfaceInfoData>();
    bar->hpBar = platform::SceneObject::Create("fill").Add<platform::Image>();
    bar->hpBar->SetFillAmount(0.5f);
    bar->hpValue = platform::SceneObject::Create("pct").Add<platform::Label>();
    bar->hpTotalValue = platform::SceneObject::Create("total").Add<platform::Label>();
  }
  // Lets the save writers finish while the folder member, which holds the save path, still exists.
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  platform::TempFolder folder{"infobar"};
  HumanController* player = nullptr;
  InterfaceInfoData* bar = nullptr;
};

TEST_F(InfoBar, TheWarningRunsAtOrBelowThirtyPerCent) {
  player->_currentHp = 50;
  bar->RefreshBar(0.25);
  Frames(10);  // still above 30 per cent
  EXPECT_FALSE(bar->_isAni);
  // From 0.5 towards 0.25 the fill crosses 0.3 between the tenth and the sixteenth frame: the
  // warning follows the moving fill, not the target.
  Frames(6);
  EXPECT_TRUE(bar->_isAni);
  Frames(4);
  EXPECT_FLOAT_EQ(bar->hpBar->fillAmount(), 0.25f);
  EXPECT_EQ(bar->hpValue->text(), "25 %");
  EXPECT_EQ(bar->hpTotalValue->text(), "50 / 200");
  bar->RefreshBar(1);
  Frames(20);
  EXPECT_FALSE(bar->_isAni);
  // Percentages round up: 0.301 is 30.1 and reads 31, and 0.0001 further down reads 1 rather than
  // 0.
  bar->RefreshBar(0.301);
  Frames(20);
  EXPECT_EQ(bar->hpValue->text(), "31 %");
  bar->RefreshBar(0.0001);
  Frames(20);
  EXPECT_EQ(bar->hpValue->text(), "1 %");
  EXPECT_TRUE(bar->_isAni);
  bar->StopAnimation();
  EXPECT_FALSE(bar->_isAni);
}

TEST_F(InfoBar, ADeadPlayerReadsZeroAndTheBossNeverWarns) {
  player->_currentHp = 120;
  // Dead status overrides the 120 points still stored.
  player->status = HumanController::Status::Dead;
  bar->RefreshBar(0.6);
  Frames(5);
  EXPECT_EQ(bar->hpTotalValue->text(), "0 / 200");
  bar->roleType = RoleType::Boss;
  bar->RefreshBar(0.1);
  Frames(20);
  EXPECT_FALSE(bar->_isAni);
}

}  // namespace
}  // namespace game::testing
