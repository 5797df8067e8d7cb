/*
 * Follows a boss call from the button to the fight, with the base fixture's car and a banner
 * assembled by hand. Pressing the button moves battle and car into waiting states, the banner
 * plays over simulated frames, and its closing lets both go on. Capture mode's wording, the
 * refusal for a dead player and the reset of a running battle are covered too.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/screens/BossStageAnimationHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "rules/Formula.h"

namespace game::testing {
namespace {

using Status = BattleManager::Status;

class BossCall : public CityWorld {
 protected:
  BossStageAnimationHandler& Banner() {
    auto& b = platform::SceneObject::Create("banner").Add<BossStageAnimationHandler>();
    b.group = &platform::SceneObject::Create("group");
    b.group->SetActive(false);
    b.frame = platform::SceneObject::Create("frame").Add<platform::UiRect>();
    b.bossStageText = platform::SceneObject::Create("stage").Add<platform::Label>();
    b.bossNameText = platform::SceneObject::Create("name").Add<platform::Label>();
    b.canvasGroup = platform::SceneObject::Create("cg").Add<platform::UiGroup>();
    return b;
  }
  void Texts() {
    GameLanguageManager::languageMap[2006] = "BOSS STAGE";
    GameLanguageManager::languageMap[1091] = "Defender";
    // Set before the lookup below, because the boss name is registered under the text id held by
    // the current floor's city.
    GameData::SetCurrentFloor(3);
    const auto& city = *GameDatabase::GetCity(Formula::getDatabaseCurrentFloor());
    GameLanguageManager::languageMap[city.getBossName()] = "Big Tony";
  }
};

TEST_F(BossCall, TheCarWaitsForTheBannerToClose) {
  Texts();
  auto& banner = Banner();
  auto& b = Battle(1);
  b.BossBattleButton();
  EXPECT_EQ(b.status, Status::InitBossBattle);
  EXPECT_EQ(car->status, AIStatus::WaitingForInitBoss);
  EXPECT_TRUE(banner.group->activeSelf());
  Frames(60 * 2);
  EXPECT_EQ(banner.bossStageText->text(), "BOSS STAGE");
  EXPECT_EQ(banner.bossStageText->fontSize, 32);
  EXPECT_EQ(banner.bossNameText->text(), "Big Tony");
  EXPECT_EQ(b.status, Status::InitBossBattle);
  // Four seconds in total: at two the texts are filled in but the battle still waits, and by four
  // the banner has closed and released it.
  Frames(60 * 2);
  EXPECT_FALSE(banner.group->activeSelf());
  EXPECT_EQ(b.status, Status::NonBossBattle);
  EXPECT_EQ(car->status, AIStatus::IdleBoss);
}

TEST_F(BossCall, CaptureNamesTheDefenderAndDeadPlayersCannotCall) {
  Texts();
  auto& banner = Banner();
  auto& b = Battle(1);
  b.gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  Kill(*b.player);
  b.BossBattleButton();
  EXPECT_EQ(b.status, Status::NonBattle);
  b.player->RegenAllHp();
  b.BossBattleButton();
  Frames(60 * 2);
  EXPECT_EQ(banner.bossNameText->text(), "Defender");
}

TEST_F(BossCall, ResetTheFloorHaltsTheCar) {
  auto& b = Battle(2);
  car->StartRoutine(b.StartBattle(true));
  // Lets the battle routine run for a frame, so that the reset meets a battle already under way.
  Frames(1);
  b.ResetTheFloor();
  EXPECT_EQ(b.status, Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Waiting);
  EXPECT_FALSE(b.enemys[0]->object().activeSelf());
}

}  // namespace
}  // namespace game::testing
