// The runner's city scene with the scripted city player on the screens of
// the later game, all by taps: held by a boss on its highest floor it goes
// back to the first city from the map screen (whose reset keeps the items'
// levels and the coins); it builds a room of each underground kind its
// floors open, looks at one and trades at the underground's stock entrance;
// and on the capture map it reads and clears the battle log, unlocks the
// next defender, turns the leaderboards' views and picks an icon; a video
// offer from the notice bar is watched for its reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CityPlayerFixture.h"
#include "PlayerInput.h"
#include "ScoreServerFixture.h"
#include "bot/BotView.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/CityTapTargets.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "city/screens/MapRewardBoxData.h"
#include "city/screens/MapRewardBoxHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/pvp/CaptureViewBattleLogHandler.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/pvp/SettingViewRankHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/CityCarLink.h"
#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserStock.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"

namespace {

using game::GameData;

class CityPlayerLateGame : public testrun::CityPlayerFixture {};

// The map's reset grants the floors' sum once, however often it is tapped
// while the next-day fade runs, and takes the city back to its first floor.
TEST_F(CityPlayerLateGame, TheMapScreensResetGrantsItsRewardOnceAndGoesBackToTheFirstFloor) {
  PastTheTutorials();
  WheelTurnedToday();
  game::MapViewHandler* map = game::MapViewHandler::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(map && hud && map->resetButton);
  GameData::SetCurrentFloor(30);
  platform::Transform* open = hud->object().transform().Find("mapButton");
  ASSERT_NE(open, nullptr);
  // Once the player's errands have left nothing open over the HUD.
  ASSERT_TRUE(PlayedUntil([&] { return content::PlayerInput::IsOnTop(open->object()); }, 120));
  ASSERT_TRUE(content::PlayerInput::PressButton(open->object()));
  Frames(60);
  ASSERT_TRUE(map->isOpen());
  EXPECT_EQ(content::BotView::Number(map->specialPointReward.get()), 30 * 29 / 2);
  const int32_t points = GameData::specialPoint();
  ASSERT_TRUE(content::PlayerInput::PressButton(*map->resetButton));
  for (int i = 0; i < 20; ++i) {
    Frames(6);
    if (content::PlayerInput::IsOnTop(*map->resetButton)) content::PlayerInput::PressButton(*map->resetButton);
  }
  for (int i = 0; i < 600 && GameData::currentFloor() != 1; ++i) Frames(1);
  EXPECT_EQ(GameData::currentFloor(), 1);
  Frames(300);
  EXPECT_EQ(GameData::specialPoint() - points, 30 * 29 / 2);
}

// Held by the floor-45 boss on its highest floor with nothing left to buy
// (its worn items at their caps, no coins, no diamonds), the player goes
// back from the map screen: the reward it showed is paid, the items keep
// their levels, and the map screen is closed behind it.
TEST_F(CityPlayerLateGame, HeldOnItsHighestFloorItGoesBackFromTheMapScreenKeepingItsItems) {
  PastTheTutorials();
  WheelTurnedToday();
  game::MapViewHandler* map = game::MapViewHandler::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(map && hud);
  std::vector<std::shared_ptr<game::UserItemEquipment>> worn;
  for (int32_t tab = 0; tab < 3; ++tab) {
    const auto& items = tab == 0 ? GameData::localGunMap : tab == 1 ? GameData::localMaskMap : GameData::localBagMap;
    auto item = items->at(GameData::getLocalEquipmentId(tab));
    item->setLevel(game::Formula::getEquipmentMaxLevel(item->getQuality()));
    worn.push_back(item);
  }
  SetCoins(0);
  SetPoints(0);
  GameData::AddDiamond(-GameData::diamond());
  GameData::displayDiamond = 0;
  GameData::SetCurrentFloor(45);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();

  // The map's first reward box takes one look (its tap reaches its button).
  game::MapRewardBoxHandler* boxes = game::MapRewardBoxHandler::instance.get();
  ASSERT_TRUE(boxes && !boxes->boxes.empty() && boxes->boxes[0]);
  platform::SceneObject* box = &boxes->boxes[0]->object();
  ASSERT_EQ(box->name(), "RewardBox0");
  ASSERT_TRUE(box->Get<platform::Button>());
  int boxTaps = 0;
  box->Get<platform::Button>()->onClick.Subscribe(*box, [&boxTaps] { ++boxTaps; });

  ASSERT_TRUE(PlayedUntil([&] { return map->isOpen() || GameData::currentFloor() < 45; }, 3600));
  ASSERT_TRUE(map->isOpen());
  EXPECT_GE(Figure("bossFightsLost"), content::CityPlayer::kTravelAfterLosses);
  ASSERT_TRUE(PlayedUntil([&] { return GameData::currentFloor() < 45 && !map->isOpen(); }, 60));
  EXPECT_EQ(boxTaps, 1);
  EXPECT_EQ(GameData::specialPoint(), 45 * 44 / 2);
  EXPECT_EQ(Figure("mapResets"), 1);
  EXPECT_EQ(Figure("travels"), 1);
  for (const auto& item : worn) EXPECT_EQ(item->getLevel(), game::Formula::getEquipmentMaxLevel(item->getQuality()));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Four underground floors bought open kinds 0 to 3; the tower has no stock
// room. One visit builds a room of each open kind (5 points each) in the
// empty slots, looks at a built one and trades at the stock entrance (the
// underground's errand comes before the tower's, which builds the stock room).
TEST_F(CityPlayerLateGame, TheUndergroundGetsARoomOfEachOpenKindAndItsStockEntranceIsPlayed) {
  PastTheTutorials();
  WheelTurnedToday();
  game::UndergroundViewHandler* underground = game::UndergroundViewHandler::instance.get();
  ASSERT_TRUE(underground && underground->group);
  for (int32_t id = 0; id < 4; ++id) GameData::localUndergroundMap->at(id)->setHasUnlocked(true);
  ASSERT_EQ(GameData::localCurrentUndergroundMaxFloor(), 4);
  // Enough for the rooms beside what the tower's missing rooms keep back;
  // no coins for a floor. The first stock is held: the trade sells it.
  SetPoints(1000);
  SetCoins(0);
  auto stock = GameData::localStockMap->at(0);
  stock->setHasBought(true);
  stock->setBoughtCount(1);
  stock->setBoughtValue(stock->getCurrentValue());

  ASSERT_TRUE(PlayedUntil([] { return GameData::getUndergroundBonusTypeTotalCount(3) == 1; }, 120));
  ASSERT_TRUE(PlayedUntil([&] { return !underground->group->activeInHierarchy(); }, 60));
  for (int32_t kind = 0; kind < 4; ++kind) EXPECT_EQ(GameData::getUndergroundBonusTypeTotalCount(kind), 1) << kind;
  // Kind 4 needs six floors.
  EXPECT_EQ(GameData::getUndergroundBonusTypeTotalCount(4), 0);
  EXPECT_LE(GameData::specialPoint(), 1000 - 4 * 5);  // the tower's errands may take more
  EXPECT_EQ(Figure("undergroundRoomsBuilt"), 4);
  EXPECT_GE(Figure("undergroundRoomsViewed"), 1);
  EXPECT_GE(Figure("stockTrades"), 1);
  EXPECT_FALSE(stock->getHasBought());
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  ASSERT_TRUE(tower && tower->stockViewHandler);
  EXPECT_FALSE(tower->stockViewHandler->object().activeSelf());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The underground's room list left open over the screen (an errand cut
// short) hides the screen's close: the player closes the list first, then
// the underground, so nothing stays over the HUD.
TEST_F(CityPlayerLateGame, AnUndergroundRoomListLeftOpenIsClosedBeforeTheScreen) {
  PastTheTutorials();
  WheelTurnedToday();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::UndergroundViewHandler* underground = game::UndergroundViewHandler::instance.get();
  ASSERT_TRUE(hud && underground && underground->createRoomHandler && underground->boxes.size() > 1);
  SetPoints(0);  // no room to build: no errand of its own there
  platform::Transform* open = hud->object().transform().Find(content::CityTapTargets::kUndergroundOpen);
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(PlayedUntil([&] { return content::PlayerInput::IsOnTop(open->object()); }, 120));
  ASSERT_TRUE(content::PlayerInput::PressButton(open->object()));
  Frames(60);
  ASSERT_TRUE(underground->group->activeInHierarchy());
  // Floor 1's first slot is empty on a new profile.
  platform::SceneObject* slot = underground->boxes[1]->roomButtons[0].get();
  ASSERT_TRUE(content::PlayerInput::PressButton(*slot));
  Frames(60);
  ASSERT_TRUE(underground->createRoomHandler->group->activeInHierarchy());
  platform::SceneObject* close = content::BotView::ButtonNamed(&underground->frame->object(), "Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(content::PlayerInput::IsOnTop(*close));

  ASSERT_TRUE(PlayedUntil([&] { return !underground->group->activeInHierarchy(); }, 30));
  EXPECT_FALSE(underground->createRoomHandler->object().activeSelf());
  // The HUD takes taps again once the screen has slid shut.
  EXPECT_TRUE(PlayedUntil([&] { return content::PlayerInput::IsOnTop(open->object()); }, 20));
}

// A video offer on the notice bar: the player takes it, watches the video
// on the popup's button and is paid (coins, diamonds or points); the popup closes.
TEST_F(CityPlayerLateGame, AVideoOfferFromTheNoticeBarIsWatchedForItsReward) {
  PastTheTutorials();
  WheelTurnedToday();
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  game::VideoOfferHandler* offer = game::VideoOfferHandler::instance.get();
  ASSERT_TRUE(bar && offer && offer->group);
  // Nothing to spend on meanwhile.
  SetCoins(0);
  SetPoints(0);
  const int64_t before[3] = {GameData::coin(), GameData::diamond(), GameData::specialPoint()};
  bar->AddNoticeList(game::NoticeType::VideoOffer);

  ASSERT_TRUE(PlayedUntil([&] { return Figure("videoOffersWatched") >= 1; }, 120));
  EXPECT_FALSE(offer->group->activeSelf());
  const int64_t after[3] = {GameData::coin(), GameData::diamond(), GameData::specialPoint()};
  const auto kind = static_cast<size_t>(offer->rewardType);
  ASSERT_LT(kind, 3u);
  EXPECT_GE(after[kind] - before[kind], offer->rewardValue) << "reward kind " << kind;
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

class CityPlayerCapture : public testrun::WithScoreServer<testrun::CityPlayerFixture> {};

// At city level 36 with a long battle log and coins to spare, the first
// capture visit reads the log and clears it, unlocks defender 1 (300 coins),
// turns the leaderboards' views and boards, and picks an icon of its own.
TEST_F(CityPlayerCapture, ItsFirstCaptureVisitLooksAtTheLogTheDefendersAndTheLeaderboards) {
  PastTheTutorials();
  WheelTurnedToday();
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  ASSERT_TRUE(map && map->battleLogHandler && map->rankHandler && map->defenderHandler);
  GameData::localPlayerInfoMap->at(0)->setUserPvpTutorial(true);
  GameData::AddCountingData(game::CountingDataType::HighestCityLevel, 36);
  map->RefreshPvpButton();
  // 25 fights of the last hour, a minute apart.
  const platform::DateTime now = platform::Clock::Now();
  for (int32_t i = 0; i < 25; ++i)
    map->battleLogHandler->AddBattleLog(*GameData::localCaptureLocation->at(0), i % 2 == 0, i % 3 == 0, 10,
                                        platform::DateTime(now.Ticks() - int64_t{i} * 60 * 10000000));
  ASSERT_GT(GameData::localUserBattleLogMap->size(), 20u);
  ASSERT_FALSE(GameData::localCaptureDefenderMap->at(1)->getHasUnlocked());
  SetCoins(100000);

  ASSERT_TRUE(PlayedUntil([] { return GameData::localCaptureDefenderMap->at(1)->getHasUnlocked(); }, 600));
  // (The settings' leaderboards took an icon of their own long before.)
  const int32_t icon = game::PvpPanelParts::OwnIcon();
  ASSERT_TRUE(PlayedUntil([&] { return game::PvpPanelParts::OwnIcon() != icon; }, 120));
  ASSERT_TRUE(PlayedUntil([&] { return !map->rankHandler->object().activeSelf(); }, 30));
  EXPECT_TRUE(GameData::localUserBattleLogMap->empty());
  EXPECT_EQ(Figure("captureDefendersUnlocked"), 1);
  EXPECT_FALSE(GameData::localCaptureDefenderMap->at(2)->getHasUnlocked());  // one a visit
  // The next look (five visits on) opens the icons again and closes them on
  // their own close, keeping the icon it took.
  game::CaptureViewRankHandler& ranks = *map->rankHandler;
  // Frame by frame: the icons stand open for a moment only.
  bool shown = false;
  for (int i = 0; i < 1200 * 60 && !shown; ++i) {
    Played(1);
    shown = ranks.selectCharacterIconView->activeInHierarchy();
  }
  ASSERT_TRUE(shown);
  const int32_t chosen = game::PvpPanelParts::OwnIcon();
  ASSERT_TRUE(PlayedUntil([&] { return !ranks.object().activeSelf(); }, 60));
  EXPECT_FALSE(ranks.selectCharacterIconView->activeSelf());
  EXPECT_EQ(game::PvpPanelParts::OwnIcon(), chosen);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The settings' leaderboards: after the four boards the local view is shown
// and the world's again, each list waited out, and an icon of its own is
// taken on the first visit only; the panel and the settings close after.
TEST_F(CityPlayerCapture, TheSettingsLeaderboardsTurnTheirViewAndTakeAnIconOnce) {
  PastTheTutorials();
  WheelTurnedToday();
  game::SettingViewHandler* settings = game::SettingViewHandler::instance.get();
  ASSERT_TRUE(settings && settings->rankHandler);
  game::SettingViewRankHandler& boards = *settings->rankHandler;
  const int32_t icon = game::PvpPanelParts::OwnIcon();
  bool local = false, localLoaded = false;
  const auto watch = [&] {
    if (boards.object().activeInHierarchy() && boards.currentView == 1) {
      local = true;
      localLoaded = localLoaded || !boards.IsLoading();
    }
  };
  // Frame by frame: the local list stands for less than a second. (A visit
  // cut by a fight is closed and comes round again.)
  const auto framesUntil = [&](auto done, int seconds) {
    for (int i = 0; i < seconds * 60 && !done(); ++i) {
      Played(1);
      watch();
    }
    return done();
  };
  ASSERT_TRUE(framesUntil([&] { return game::PvpPanelParts::OwnIcon() != icon; }, 900));
  EXPECT_TRUE(local);
  EXPECT_TRUE(localLoaded);
  EXPECT_EQ(boards.currentView, 0);
  EXPECT_FALSE(content::BotView::Shown(boards.selectCharacterIconView.get()));
  const int32_t chosen = game::PvpPanelParts::OwnIcon();
  ASSERT_TRUE(PlayedUntil([&] { return !boards.object().activeInHierarchy(); }, 30));
  EXPECT_TRUE(PlayedUntil([&] { return !settings->group->activeInHierarchy(); }, 10));
  // The next visit submits the four boards, turns the view again and keeps the icon.
  const int64_t submits = Figure("leaderboardSubmits");
  local = false;
  ASSERT_TRUE(framesUntil(
      [&] { return Figure("leaderboardSubmits") >= submits + 4 && !boards.object().activeInHierarchy(); }, 900));
  EXPECT_TRUE(local);
  EXPECT_EQ(game::PvpPanelParts::OwnIcon(), chosen);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

class CityPlayerCaptureTeam : public testrun::WithScoreServer<testrun::CityPlayerFixture> {
 protected:
  void OpenCapture() {
    PastTheTutorials();
    WheelTurnedToday();
    game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
    ASSERT_TRUE(map && map->teamHandler && map->defenderHandler);
    GameData::localPlayerInfoMap->at(0)->setUserPvpTutorial(true);
    GameData::AddCountingData(game::CountingDataType::HighestCityLevel, 36);
    map->RefreshPvpButton();
  }
};

// With coins to spare, a capture visit levels the defender team's boss a
// few levels at the team panel's button and the team's weakest defender a
// few levels at the roster's, each level paid at its price.
TEST_F(CityPlayerCaptureTeam, ACaptureVisitLevelsTheTeamsBossAndItsWeakestDefender) {
  OpenCapture();
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  ASSERT_EQ(GameData::captureBossLevel(), 1);
  ASSERT_EQ(GameData::captureBossMaxLevel(), 10);
  auto defender = GameData::localCaptureDefenderMap->at(0);
  ASSERT_EQ(defender->getLevel(), 1);
  ASSERT_EQ(GameData::localCaptureDefenderTeamMap->at(0)->getAssignId(), 0);
  SetCoins(100000);

  ASSERT_TRUE(PlayedUntil([&] { return defender->getLevel() > 1; }, 600));
  ASSERT_TRUE(PlayedUntil([&] { return !map->group->activeInHierarchy(); }, 120));
  const int32_t levels = content::CityPlayer::kCaptureBossLevelsPerVisit;
  EXPECT_EQ(GameData::captureBossLevel(), 1 + levels);
  EXPECT_EQ(Figure("captureBossLevelUps"), levels);
  EXPECT_EQ(defender->getLevel(), 1 + content::CityPlayer::kDefenderLevelsPerVisit);
  EXPECT_EQ(Figure("captureDefenderLevelUps"), content::CityPlayer::kDefenderLevelsPerVisit);
  // The boss's prices (12 at level 1, 32 at level 2, ...) and 100 a level
  // of defender 0 were paid.
  int64_t paid = 100 * content::CityPlayer::kDefenderLevelsPerVisit;
  for (int32_t level = 1; level <= levels; ++level) paid += game::Formula::getCaptureBossLevelupByCoin(level);
  EXPECT_LE(GameData::coin(), 100000 - paid);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The boss at its cap with diamonds the potions spare: the cap's button,
// confirmed in its box, raises it by ten for ten diamonds.
TEST_F(CityPlayerCaptureTeam, ABossAtItsCapHasItRaisedForDiamondsThePotionsSpare) {
  OpenCapture();
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  GameData::AddCaptureBossLevel(9);
  ASSERT_EQ(GameData::captureBossLevel(), 10);
  SetCoins(0);
  const int32_t diamonds = content::CityPlayer::kCaptureBossCapDiamonds + content::CityPlayer::PotionDiamonds();
  GameData::AddDiamond(diamonds - GameData::diamond());
  GameData::displayDiamond = GameData::diamond();

  ASSERT_TRUE(PlayedUntil([] { return GameData::captureBossMaxLevel() > 10; }, 600));
  EXPECT_EQ(GameData::captureBossMaxLevel(), 20);
  EXPECT_LE(GameData::diamond(), diamonds - content::CityPlayer::kCaptureBossCapDiamonds);
  ASSERT_TRUE(PlayedUntil([&] { return !map->group->activeInHierarchy(); }, 120));
  EXPECT_EQ(Figure("captureBossCaps"), 1);
  EXPECT_EQ(GameData::captureBossLevel(), 10);  // no coins for a level
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
