// The runner's city scene with the scripted city player losing an ordinary
// fight: on a floor far beyond a new player's gear a shop fight or the police
// raid it calls is lost, the defeat screen counts down by itself and the car
// is back in the city; the player answers nothing on it and counts one death.
// A fight the city stops under a screen is no loss; a boss fight lost in the
// frame the boss begins its change is one.
#include <gtest/gtest.h>

#include <string>

#include "CityPlayerFixture.h"
#include "PlayerInput.h"
#include "ScoreServerFixture.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "city/world/PoliceCarLink.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/SoundSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/GameData.h"

namespace {

using game::GameData;
using Status = game::BattleManager::Status;

class CityPlayerDefeat : public testrun::WithScoreServer<testrun::CityPlayerFixture> {};

bool Shown(const platform::Component* c) { return c && c->object().activeInHierarchy(); }
bool Shown(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }

TEST_F(CityPlayerDefeat, AnOrdinaryFightLostCountsDownOnItsScreenAndTheCarGoesOn) {
  PastTheTutorials();
  WheelTurnedToday();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get();
  ASSERT_TRUE(hud && battle && dead && dead->group && dead->titleText && dead->supTitleText);
  // Shops left on floor 44 (its staff far above a level-1 gun and mask).
  GameData::SetCurrentFloor(44);
  GameData::setTargetShopCount(3);
  hud->RefreshTargetShopInterface();

  // Frame by frame until the defeat screen opens on a lost ordinary fight.
  Status fought = Status::NonBattle;
  bool opened = false;
  for (int i = 0; i < 600 * 60 && !opened; ++i) {
    if (battle->status == Status::StartBattle || battle->status == Status::StartPoliceBattle) fought = battle->status;
    Played(1);
    opened = Shown(dead->group.get());
  }
  ASSERT_TRUE(opened);
  EXPECT_TRUE(fought == Status::StartBattle || fought == Status::StartPoliceBattle) << static_cast<int>(fought);
  EXPECT_EQ(battle->status, Status::StopBattle);
  EXPECT_EQ(battle->gameMode, game::GameModeStatus::Normal_SinglePlayer);
  ASSERT_TRUE(battle->playerAllDead());

  // Its banner and title grown in, the count running: no respawn offer.
  Played(90);
  ASSERT_TRUE(Shown(dead->group.get()));
  EXPECT_TRUE(Shown(dead->titleText.get()));
  EXPECT_EQ(dead->titleText->text(), game::GameLanguageManager::languageMap.at(2007));
  EXPECT_EQ(dead->titleText->fontSize, 25);
  EXPECT_TRUE(Shown(dead->supTitleText.get()));
  EXPECT_EQ(dead->supTitleText->text(), "3");
  EXPECT_FALSE(Shown(dead->respwaningGroup.get()));
  for (platform::Button* b : {dead->freeButton.get(), dead->diamondButton.get(), dead->videoButton.get()})
    if (b) {
      EXPECT_FALSE(b->object().activeInHierarchy() && content::PlayerInput::IsOnTop(b->object()));
    }
  Played(120);
  EXPECT_EQ(dead->supTitleText->text(), "2");

  // It closes by itself: the car at a respawn point with the player whole.
  bool closed = false;
  for (int i = 0; i < 10 * 60 && !closed; ++i) {
    Played(1);
    closed = !Shown(dead->group.get());
  }
  ASSERT_TRUE(closed);
  EXPECT_FALSE(dead->block && dead->block->object().activeSelf());
  EXPECT_EQ(battle->status, Status::NonBattle);
  ASSERT_FALSE(battle->players.empty());
  ASSERT_TRUE(battle->players[0]);
  EXPECT_EQ(battle->players[0]->currentHp(), battle->players[0]->maxHp());
  // Nothing on the screen to answer: no respawn of the player's.
  EXPECT_EQ(Figure("respawns"), 0);
  EXPECT_EQ(Figure("paidRespawns"), 0);
  EXPECT_EQ(Figure("deaths"), 1);
  EXPECT_EQ(Figure("battlesLost"), 1);
  EXPECT_EQ(Figure("bossFightsLost"), 0);
  // The car goes on to the next fight.
  ASSERT_TRUE(PlayedUntil([&] { return battle->IsBattle(); }, 120));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A police raid the player calls from the city's police box on a floor far
// beyond its gear is lost: the countdown runs to its end and respawns the
// car, the police gone, the player whole and the city music on again; the
// car goes on and the box stays gone.
TEST_F(CityPlayerDefeat, APoliceRaidLostCountsDownIntoTheRespawn) {
  game::GameData::SetCurrentFloor(44);
  game::GameData::setTargetShopCount(3);
  PastTheTutorials();
  WheelTurnedToday();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get();
  ASSERT_TRUE(hud && battle && dead && dead->group && dead->supTitleText && battle->policeCar);
  hud->RefreshTargetShopInterface();

  // Frame by frame until a lost police raid opens the defeat screen (a shop
  // fight lost on the way counts down the same and the car goes on).
  bool raidLost = false;
  for (int i = 0; i < 900 * 60 && !raidLost; ++i) {
    const Status was = battle->status;
    Played(1);
    raidLost = was == Status::StartPoliceBattle && battle->status == Status::StopBattle && Shown(dead->group.get());
  }
  ASSERT_TRUE(raidLost);
  EXPECT_EQ(Figure("policeCalls"), 1);
  EXPECT_EQ(battle->gameMode, game::GameModeStatus::Normal_SinglePlayer);
  const auto box = platform::FindByName("PoliceBox");
  EXPECT_FALSE(box && box->activeInHierarchy());

  // The count reads 3 to 1, then the screen closes by itself into the respawn.
  std::string counted;
  bool closed = false;
  for (int i = 0; i < 10 * 60 && !closed; ++i) {
    Played(1);
    const std::string& t = dead->supTitleText->text();
    if (Shown(dead->supTitleText.get()) && !t.empty() && (counted.empty() || counted.back() != t.back())) counted += t;
    closed = !Shown(dead->group.get());
  }
  ASSERT_TRUE(closed);
  EXPECT_EQ(counted, "321");
  EXPECT_FALSE(Shown(dead->respwaningGroup.get()));
  EXPECT_EQ(battle->status, Status::NonBattle);
  for (const auto& p : battle->polices) EXPECT_FALSE(p && p->object().activeInHierarchy());
  EXPECT_EQ(battle->policeCar->status, game::PoliceCarLink::PoliceCarStatus::None);
  ASSERT_FALSE(battle->players.empty());
  ASSERT_TRUE(battle->players[0]);
  EXPECT_EQ(battle->players[0]->currentHp(), battle->players[0]->maxHp());
  ASSERT_TRUE(game::SoundHandler::backgourdMusic);
  EXPECT_EQ(game::SoundHandler::backgourdMusic->clip(), game::SoundHandler::GetAudioClip(10000));
  EXPECT_TRUE(game::SoundHandler::backgourdMusic->isPlaying());
  EXPECT_EQ(Figure("respawns"), 0);
  EXPECT_EQ(Figure("paidRespawns"), 0);
  // The car sets out again; no second raid is called.
  ASSERT_TRUE(PlayedUntil([&] { return battle->IsBattle(); }, 120));
  EXPECT_EQ(Figure("policeCalls"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A shop fight stopped by the city (as the tower or the capture map stop it
// when they open) ends in the same status as a lost one, with the player's
// fighter standing: the summary counts no loss and no death.
TEST_F(CityPlayerDefeat, AFightTheCityStopsIsNoLoss) {
  PastTheTutorials();
  WheelTurnedToday();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(PlayedUntil([&] { return battle->status == Status::StartBattle; }, 300));
  Played(30);
  ASSERT_EQ(battle->status, Status::StartBattle);
  battle->StopCity();
  Played(2);
  EXPECT_EQ(battle->status, Status::StopBattle);
  EXPECT_EQ(Figure("battlesLost"), 0);
  EXPECT_EQ(Figure("deaths"), 0);
  battle->ContinueBattleButton();
  ASSERT_TRUE(PlayedUntil([&] { return battle->status == Status::EndBattle; }, 300));
  EXPECT_EQ(Figure("battlesLost"), 0);
}

// The player falls in the frame the boss starts its change to its second
// stage (which holds the fight in Waiting): the fight ends from Waiting, and
// the player counts the lost boss like any other.
TEST_F(CityPlayerDefeat, ABossFightLostWhileTheBossBeginsItsChangeIsALostBoss) {
  PastTheTutorials();
  WheelTurnedToday();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get();
  ASSERT_TRUE(hud && battle && dead);
  GameData::SetCurrentFloor(45);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  ASSERT_TRUE(PlayedUntil([&] { return battle->status == Status::StartBossBattle; }, 600));
  Played(30);
  ASSERT_EQ(battle->status, Status::StartBossBattle);
  ASSERT_FALSE(battle->players.empty());
  ASSERT_TRUE(battle->players[0]);
  battle->players[0]->GetHit(nullptr, platform::Color::white(), battle->players[0]->maxHp() * 2);
  battle->status = Status::Waiting;
  ASSERT_TRUE(PlayedUntil([&] { return Shown(dead->group.get()); }, 10));
  EXPECT_EQ(battle->status, Status::StopBossBattle);
  EXPECT_EQ(Figure("bossFightsLost"), 1);
  EXPECT_EQ(Figure("deaths"), 1);
}

}  // namespace
