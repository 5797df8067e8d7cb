// The runner's city scene as content builds it, behind the cover with a new
// profile: the HUD's info bars are placed and follow the fighters; the login's
// screens lead on to each other.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "GameSceneFixture.h"
#include "ScriptedPlayer.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/GameController.h"
#include "platform/base/Log.h"
#include "profile/GameData.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "platform/base/TextFormat.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"

namespace {

class CitySceneWiring : public testrun::GameSceneFixture {
};

// The player's bar shows his name, slides to his hp after a hit, prints the
// percentage and his numbers, and warns at low hp; the boss's bar is there
// for the boss's hp and strength.
TEST_F(CitySceneWiring, TheInfoBarsShowAndFollowThePlayersHp) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->playerInfo);
  ASSERT_TRUE(hud->bossInfo);
  game::InterfaceInfoData& bar = *hud->playerInfo;
  EXPECT_TRUE(bar.object().activeInHierarchy());
  EXPECT_EQ(bar.roleType, game::RoleType::Player);
  EXPECT_EQ(hud->bossInfo->roleType, game::RoleType::Boss);
  EXPECT_TRUE(hud->bossInfo->strengthTypeText);
  EXPECT_FALSE(hud->bossInfo->hpTotalValue);
  ASSERT_TRUE(bar.nameText && bar.hpBar && bar.hpValue && bar.hpTotalValue && bar.animator);
  EXPECT_EQ(bar.nameText->text(), game::StaticHelper::GetUserProfile()->getUserDisplayName());

  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->player.get(), nullptr);
  game::HumanController& me = *battle->player;
  me.InitPlayer(100, 10, 0, 0, 0, 0, 0, 0);
  me.ResetCurrentHp();
  me.status = game::HumanController::Status::Idle;
  me.actionType = game::HumanController::ActionType::Idle;
  battle->status = game::BattleManager::Status::StartBattle;
  const double max = me.maxHp();
  ASSERT_GT(max, 0);
  me.GetHit(nullptr, game::AttackTextColor::Normal, max * 0.75);
  Frames(30);  // the bar's slide
  EXPECT_NEAR(bar.hpBar->fillAmount(), 0.25f, 0.001f);
  EXPECT_EQ(bar.hpValue->text(), "25 %");
  EXPECT_EQ(bar.hpTotalValue->text(),
            platform::TextFormat::ToText(std::floor(me.currentHp())) + " / " + platform::TextFormat::ToText(max));
  EXPECT_TRUE(bar._isAni);
  EXPECT_TRUE(bar.animator->GetCurrentAnimatorStateInfo(0).IsName("PlayerInfo"));
  me.RegenAllHp();
  Frames(30);
  EXPECT_EQ(bar.hpValue->text(), "100 %");
  EXPECT_FALSE(bar._isAni);
  battle->status = game::BattleManager::Status::NonBattle;
}

// The login's steps call each other directly: a new player's confirm starts
// the city, whose later-session login opens the daily reward; closing that
// starts the run. A given-up capture defeat shows the lost result.
TEST_F(CitySceneWiring, TheLoginStepsAndTheCaptureLossReachTheirScreens) {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  game::GameController* city = game::GameController::instance.get();
  game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(setup && city && daily && battle);
  ASSERT_TRUE(game::StaticHelper::GetUserProfile()->getUserNewPlayer());
  EXPECT_TRUE(setup->group->activeSelf());
  EXPECT_EQ(city->loadedMaps, 0);
  // Past the tutorial's opening, so the login goes on to the daily reward.
  game::GameData::setLocalTutorialIndex(19);
  setup->nameInputField->SetText("Rider");
  setup->ConfirmButton();
  Frames(120);
  EXPECT_FALSE(setup->group->activeSelf());
  EXPECT_EQ(city->loadedMaps, 1);
  ASSERT_TRUE(daily->group->activeSelf());  // a new profile's first day to claim
  battle->status = game::BattleManager::Status::Waiting;
  daily->CloseButton();
  Frames(2);
  EXPECT_FALSE(daily->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::NonBattle);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);

  // (The capture screens refuse the made-up attack, logged; no part is missing.)
  game::CapturePvpResultHandler* result = game::CapturePvpResultHandler::instance.get();
  ASSERT_NE(result, nullptr);
  battle->gameMode = game::GameModeStatus::CaptureMap_PvpEmemy;
  battle->RespwaningCloseButton();
  Frames(60);
  ASSERT_TRUE(result->group && result->loseGroup);
  EXPECT_TRUE(result->group->activeInHierarchy());
  EXPECT_TRUE(result->loseGroup->activeSelf());
  EXPECT_FALSE(platform::Log::Contains("wiring:"));
}

}  // namespace
