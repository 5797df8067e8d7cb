// The runner's city scene, nothing replaced, against the embedded score
// server: the capture map opens from the HUD's world button, loads four
// opponents, and its defender team, its leaderboard and its close are played
// by taps at their places.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CityPlayer.h"
#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "ScoreServerFixture.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/CaptureViewTeamSelectHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/CityCarLink.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserUnlockItem.h"

namespace {

using game::GameData;

class CityCaptureScene : public testrun::WithScoreServer<testrun::GameSceneFixture> {
 protected:
  // Frames, each after the exchanges in flight are answered, until done.
  template <typename F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      platform::Http::WaitAll();
      Frames(1);
    }
    return done();
  }
  static platform::SceneObject& Child(platform::SceneObject& root, std::string_view path) {
    platform::Transform* t = root.transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->object() : root;
  }
  void Tap(platform::SceneObject& button) {
    EXPECT_TRUE(content::PlayerInput::IsOnTop(button)) << button.name();
    ASSERT_TRUE(content::PlayerInput::PressButton(button)) << button.name();
    Frames(3);
  }
  // A player past the main tutorial and the capture map's own, at city 36,
  // opens the map from its world button; the map stops the city.
  void OpenMap(game::CaptureViewHandler& map, game::BattleManager& battle) {
    GameData::setLocalTutorialIndex(19);
    GameData::localPlayerInfoMap->at(0)->setUserPvpTutorial(true);
    GameData::AddCountingData(game::CountingDataType::HighestCityLevel, 36);
    map.RefreshPvpButton();
    battle.car->status = game::AIStatus::Move;
    ASSERT_TRUE(map.pvpWorldButton);
    Tap(*map.pvpWorldButton);
    ASSERT_TRUE(FramesUntil([&] { return map.group->activeSelf(); }, 300));
    Frames(30);
    EXPECT_EQ(battle.status, game::BattleManager::Status::StopBattle);
  }
};

TEST_F(CityCaptureScene, TheMapItsTeamAndItsLeaderboardArePlayedByTaps) {
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->car);
  ASSERT_TRUE(map->teamHandler && map->rankHandler);
  OpenMap(*map, *battle);
  if (HasFatalFailure()) return;
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_NE(GameData::localCaptureLocation->at(i)->getPlayerId(), 0) << i;  // a fetched player
    EXPECT_TRUE(map->boxes[size_t(i)]->actionButtonAttack->activeSelf()) << i;
  }

  // The team: a slot opens the selector; defender 0 off and on again, confirmed.
  Tap(*map->teamButton);
  game::CaptureViewTeamHandler& team = *map->teamHandler;
  ASSERT_TRUE(team.object().activeSelf());
  Frames(60);
  Tap(*team.boxes[1]->selectButton);
  game::CaptureViewTeamSelectHandler& selector = *team.selectHandler;
  ASSERT_TRUE(selector.object().activeSelf());
  Frames(60);
  Tap(*selector.boxes[0]->selectButton);
  EXPECT_EQ(selector.tempSelectedIndexs[0], -1);
  Tap(*selector.boxes[0]->selectButton);
  EXPECT_EQ(selector.tempSelectedIndexs[0], 0);
  Tap(Child(*selector.group, "Confirm"));
  EXPECT_FALSE(selector.object().activeSelf());
  EXPECT_EQ(GameData::localCaptureDefenderTeamMap->at(0)->getAssignId(), 0);
  Tap(Child(*team.group, "Close"));
  EXPECT_FALSE(team.object().activeSelf());

  // The leaderboard lists the player's submitted row.
  Tap(*map->rankButton);
  game::CaptureViewRankHandler& ranks = *map->rankHandler;
  ASSERT_TRUE(FramesUntil([&] { return !ranks.IsLoading(); }, 300));
  Frames(60);
  EXPECT_NE(ranks.playerData->rankText->text(), "_");
  Tap(Child(*ranks.group, "Close"));
  EXPECT_FALSE(ranks.object().activeSelf());

  Tap(Child(*map->group, "Close"));
  EXPECT_FALSE(map->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::NonBattle);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

// The scripted player, between errands, closes a capture map left open: the
// map stops the city while it shows, so the day would idle behind it.
TEST_F(CityCaptureScene, ACaptureMapLeftOpenIsClosedByThePlayersTap) {
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(map && battle && battle->car);
  OpenMap(*map, *battle);
  if (HasFatalFailure()) return;

  content::CityPlayer player;
  for (int i = 0; i < 600 && map->group->activeSelf(); ++i) {
    platform::Http::WaitAll();
    player.BeforeFrame();
    Step();
    player.AfterFrame();
  }
  EXPECT_FALSE(map->group->activeSelf());
}

}  // namespace
