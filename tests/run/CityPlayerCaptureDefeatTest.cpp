// The runner's city scene with the scripted city player on the capture map
// against opponents it may lose to: after wins in a row it tries the
// strongest opponent above its own team, loses, gives up on the capture
// defeat screen (whose offer has no video) and reads the lost result; with
// every opponent above its team it first renews them for a video; held by a
// boss it still raises the capture boss's cap with diamonds to spare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityPlayerFixture.h"
#include "ScoreServerFixture.h"
#include "bot/BotView.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserPlayerInfo.h"
#include "tables/ConsumeItemType.h"

namespace {

using game::GameData;
using Status = game::BattleManager::Status;

bool Shown(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }
template <typename T>
bool Shown(const platform::Ref<T>& c) {
  return c && c->object().activeInHierarchy();
}

class CityPlayerCaptureDefeat : public testrun::WithScoreServer<testrun::CityPlayerFixture> {
 protected:
  // Past the tutorials at city level 36, the capture map's own tutorial seen.
  void CaptureOpen() {
    PastTheTutorials();
    WheelTurnedToday();
    GameData::localPlayerInfoMap->at(0)->setUserPvpTutorial(true);
    GameData::AddCountingData(game::CountingDataType::HighestCityLevel, 36);
    game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
    ASSERT_TRUE(map && map->group);
    map->RefreshPvpButton();
  }
  // Location `id` held by another player whose team is a lone defender 0 at
  // level 1 (weak) or four of the strongest kind at the top level with the
  // boss at 999 (beyond any new player); kept from the server's rows for two
  // hours.
  static void Holder(int32_t id, bool strong) {
    auto loc = GameData::localCaptureLocation->at(id);
    loc->setPlayerId(900000 + id);
    loc->setPlayerName("Holder" + std::to_string(id));
    loc->setLevel(strong ? 99 : 1);
    loc->setDefensePower(strong ? 50000 : 1 + id);
    loc->setTeamIds(strong ? "11,11,11,11" : "0,-1,-1,-1");
    loc->setTeamLevels(strong ? "20,20,20,20" : "1,1,1,1");
    loc->setBossLevel(strong ? 999 : 1);
    loc->setNextResetTime(7200);
    loc->setNextAttackTime(0);
    loc->setRewardTime(0);
  }
};

// Two weak holders are beaten (the weakest first), then the strongest is
// tried although a weak one is still there. The lost fight opens the capture
// defeat screen: with no respawn potion its offer is the diamonds' (no video,
// though one is ready); the player gives up by its close, the result shows
// the loss with the score taken, and the location waits an hour.
TEST_F(CityPlayerCaptureDefeat, AfterWinsInARowTheStrongestIsTriedLostAndGivenUp) {
  platform::Settings::Set(platform::Settings::kAdsVideoReady, "true");
  CaptureOpen();
  if (HasFatalFailure()) return;
  GameData::AddConsumeItemValue(game::ConsumeItemType::RespawningPotion,
                                -GameData::getConsumeItemValue(game::ConsumeItemType::RespawningPotion));
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get();
  game::CapturePvpResultHandler* result = game::CapturePvpResultHandler::instance.get();
  ASSERT_TRUE(battle && dead && dead->group && result && result->group);
  for (int32_t id = 0; id < 3; ++id) Holder(id, false);
  Holder(3, true);
  ASSERT_LT(GameData::TotalCaptureTeamDp(), 50000);

  ASSERT_TRUE(PlayedUntil([&] { return Figure("captureBattlesWon") >= content::CityPlayer::kCaptureWinsBeforeTry; },
                          1800));
  EXPECT_EQ(Figure("captureBattlesLost"), 0);
  EXPECT_EQ(Figure("captureStrongerTried"), 0);
  // The weakest ones went first: the strongest and one weak are still held by others.
  EXPECT_FALSE(game::CaptureViewHandler::IsOwn(*GameData::localCaptureLocation->at(3)));
  int32_t weakLeft = 0;
  for (int32_t id = 0; id < 3; ++id)
    weakLeft += game::CaptureViewHandler::IsOwn(*GameData::localCaptureLocation->at(id)) ? 0 : 1;
  EXPECT_EQ(weakLeft, 3 - content::CityPlayer::kCaptureWinsBeforeTry);

  // The next attack is on the strong one: its defeat screen, grown in.
  ASSERT_TRUE(PlayedUntil([&] { return Shown(dead->group.get()); }, 900));
  EXPECT_EQ(battle->gameMode, game::GameModeStatus::CaptureMap_PvpEmemy);
  ASSERT_NE(GameData::capturePvpLocationData, nullptr);
  EXPECT_EQ(GameData::capturePvpLocationData->id, 3);
  const int64_t scoreBefore = GameData::captureAttackPoint();
  bool offerSeen = false;
  for (int i = 0; i < 10 * 60 && Shown(dead->group.get()) && !offerSeen; ++i) {
    Played(1);
    offerSeen = Shown(dead->respwaningGroup.get()) && dead->respwaningGroup->transform().localScale().x > 0.99f;
  }
  ASSERT_TRUE(offerSeen);
  EXPECT_TRUE(Shown(dead->diamondButton));
  EXPECT_FALSE(Shown(dead->videoButton));
  EXPECT_FALSE(Shown(dead->freeButton));
  EXPECT_EQ(dead->diamondCostText->text(), std::to_string(dead->diamondCost));
  // Given up: the lost result once its animation is over, then the city again.
  // (The player closes it as soon as it is done: looked at frame by frame.)
  bool resultDone = false;
  for (int i = 0; i < 60 * 60 && !resultDone; ++i) {
    Played(1);
    resultDone = Shown(result->group.get()) && result->_isDone;
  }
  ASSERT_TRUE(resultDone);
  EXPECT_FALSE(Shown(dead->group.get()));
  EXPECT_TRUE(Shown(result->loseGroup.get()));
  EXPECT_FALSE(Shown(result->winGroup.get()));
  EXPECT_LT(GameData::captureAttackPoint(), scoreBefore);
  EXPECT_EQ(result->rewardText->text().rfind("- ", 0), 0u) << result->rewardText->text();
  EXPECT_FALSE(game::CaptureViewHandler::IsOwn(*GameData::localCaptureLocation->at(3)));
  EXPECT_GT(GameData::localCaptureLocation->at(3)->getNextAttackTime(), 3500);
  ASSERT_TRUE(PlayedUntil([&] { return Figure("captureBattlesLost") == 1; }, 30));
  EXPECT_EQ(Figure("captureStrongerTried"), 1);
  EXPECT_EQ(Figure("paidRespawns"), 0);
  ASSERT_TRUE(PlayedUntil(
      [&] { return battle->gameMode == game::GameModeStatus::Normal_SinglePlayer && !Shown(map->group.get()); }, 60));
  EXPECT_FALSE(Shown(result->group.get()));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// After the lost try the player carries on: the locations it won stay its
// own, the next visit beats the weak one left, and the strong one, on its
// hour's cool-down, is not attacked again.
TEST_F(CityPlayerCaptureDefeat, AfterALostTryItCarriesOnWithTheWeakOneAndLeavesTheLostOneItsHour) {
  platform::Settings::Set(platform::Settings::kAdsVideoReady, "false");
  CaptureOpen();
  if (HasFatalFailure()) return;
  GameData::AddConsumeItemValue(game::ConsumeItemType::RespawningPotion,
                                -GameData::getConsumeItemValue(game::ConsumeItemType::RespawningPotion));
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(battle, nullptr);
  for (int32_t id = 0; id < 3; ++id) Holder(id, false);
  Holder(3, true);
  ASSERT_TRUE(PlayedUntil([&] { return Figure("captureBattlesLost") == 1; }, 2400));
  ASSERT_EQ(Figure("captureBattlesWon"), content::CityPlayer::kCaptureWinsBeforeTry);
  std::vector<int32_t> won;
  for (int32_t id = 0; id < 3; ++id)
    if (game::CaptureViewHandler::IsOwn(*GameData::localCaptureLocation->at(id))) won.push_back(id);
  ASSERT_EQ(won.size(), size_t(content::CityPlayer::kCaptureWinsBeforeTry));
  const int64_t lostAt = GameData::localCaptureLocation->at(3)->getNextAttackTime();
  ASSERT_GT(lostAt, 3500);

  // The weak one left is beaten next; the strong one is not attacked meanwhile.
  ASSERT_TRUE(PlayedUntil(
      [&] { return Figure("captureBattlesWon") == content::CityPlayer::kCaptureWinsBeforeTry + 1; }, 900));
  EXPECT_EQ(Figure("captureBattlesLost"), 1);
  EXPECT_EQ(Figure("captureStrongerTried"), 1);
  for (int32_t id = 0; id < 3; ++id)
    EXPECT_TRUE(game::CaptureViewHandler::IsOwn(*GameData::localCaptureLocation->at(id))) << "location " << id;
  EXPECT_FALSE(game::CaptureViewHandler::IsOwn(*GameData::localCaptureLocation->at(3)));
  EXPECT_GT(GameData::localCaptureLocation->at(3)->getNextAttackTime(), 0);
  EXPECT_EQ(Figure("captureBattles"), content::CityPlayer::kCaptureWinsBeforeTry + 2);
  ASSERT_TRUE(PlayedUntil([&] { return battle->gameMode == game::GameModeStatus::Normal_SinglePlayer; }, 60));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// Every opponent the map offers is above the player's team: the visit renews
// them for a video before attacking any.
TEST_F(CityPlayerCaptureDefeat, WithEveryOpponentAboveTheTeamTheyAreRenewedForAVideoFirst) {
  platform::Settings::Set(platform::Settings::kAdsVideoReady, "true");
  CaptureOpen();
  if (HasFatalFailure()) return;
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  for (int32_t id = 0; id < 4; ++id) Holder(id, true);
  ASSERT_TRUE(PlayedUntil([&] { return Figure("captureRefreshes") >= 1; }, 600));
  EXPECT_EQ(Figure("captureBattles"), 0);
  // The server's players take the strong ones' places (its answer comes
  // from its own thread, so it may land a few frames after the visit's).
  const auto renewed = [] {
    int32_t n = 0;
    for (int32_t id = 0; id < 4; ++id) {
      const auto& loc = *GameData::localCaptureLocation->at(id);
      n += loc.getPlayerId() != 900000 + id && loc.getNextAttackTime() <= 0 ? 1 : 0;
    }
    return n;
  };
  EXPECT_TRUE(PlayedUntil([&] { return renewed() > 0; }, 30)) << "no opponent was renewed";
  EXPECT_TRUE(PlayedUntil([&] { return !Shown(map->group.get()); }, 10));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Held by a boss it lost to on its highest floor, the player still raises
// the capture team's boss cap with diamonds beyond the potions' (they would
// not help against the boss); its coins wait for the boss fight.
TEST_F(CityPlayerCaptureDefeat, HeldByABossTheCaptureBossCapIsStillRaisedForSpareDiamonds) {
  platform::Settings::Set(platform::Settings::kAdsVideoReady, "false");
  PastTheTutorials();
  WheelTurnedToday();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(hud && battle);
  GameData::AddConsumeItemValue(game::ConsumeItemType::RespawningPotion,
                                -GameData::getConsumeItemValue(game::ConsumeItemType::RespawningPotion));
  // The floor-45 boss, far beyond a new player, is called and lost.
  GameData::SetCurrentFloor(45);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  ASSERT_TRUE(PlayedUntil([&] { return Figure("bossFightsLost") >= 1; }, 600));
  // Then the capture map opens, its boss at its cap.
  GameData::AddCaptureBossLevel(9);
  ASSERT_EQ(GameData::captureBossLevel(), 10);
  ASSERT_EQ(GameData::captureBossMaxLevel(), 10);
  GameData::AddDiamond(100 - GameData::diamond());
  GameData::displayDiamond = GameData::diamond();
  GameData::localPlayerInfoMap->at(0)->setUserPvpTutorial(true);
  GameData::AddCountingData(game::CountingDataType::HighestCityLevel, 36);
  game::CaptureViewHandler::instance->RefreshPvpButton();
  ASSERT_TRUE(PlayedUntil([] { return GameData::captureBossMaxLevel() > 10; }, 600));
  EXPECT_EQ(GameData::captureBossMaxLevel(), 20);
  ASSERT_TRUE(PlayedUntil([&] { return Figure("captureBossCaps") == 1; }, 120));
  EXPECT_EQ(GameData::captureBossLevel(), 10);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
