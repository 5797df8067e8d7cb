// The capture map's canvas as the game builds it: opened against the
// embedded score server, its boxes drawn from the fetched players, a
// location collected, the log and panels opened, and the map closed again.
#include <gtest/gtest.h>

#include "GameSceneParts.h"
#include "ScoreServer.h"
#include "city/CharacterContent.h"
#include "city/pvp/CaptureViewDefenderDetailBox.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/PvpContent.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

using P = ScoreServerProtocol;

// Runs the capture map, its panels and the leaderboards, made by the game's own builders, against
// a score server started by the test. The fixture creates a new profile in a temporary folder,
// starts the server there and writes its address to the settings for the requests to use. Tests
// then call button handlers or routines and use Run to let requests and frames take turns until
// the screen has drawn. Expected values come from GameData, from fixed figures or from short codes
// put into the language map.
class CaptureCanvas : public ::testing::Test {
 protected:
  // The order matters: engine and settings are emptied first, the save path is set before a
  // profile is made, and the tables are read before the profile uses them. The server address is
  // written after the settings reset, which would otherwise wipe it.
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(11);
    platform::Log::Clear();
    // The run's services, as the first scene load makes them (the map
    // subscribes to the clock when it is made).
    content::RegisterServices();
    platform::Services::StartAll();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    for (int32_t id = 700001; id <= 700012; ++id) GameLanguageManager::languageMap[id] = "D";
    for (int32_t id : {1052, 1093, 2052, 1084, 1085, 1086, 1087, 1088, 1089, 5028})
      GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    std::string why;
    server = scoreserver::ScoreServer::StartEmbedded(folder.path(), why);
    // On failure the reason is in why, and the assert leaves SetUp before the null server is asked
    // for its address.
    ASSERT_TRUE(server) << why;
    platform::Settings::Set(platform::Settings::kScoreServerUrl, server->BaseUrl());
  }
  // Requests finish while the server still answers, then it stops, and the save writers end before
  // the temporary folder is destroyed with the fixture. The null check covers a failed SetUp,
  // after which the test framework still calls this.
  void TearDown() override {
    platform::Http::WaitAll();
    if (server) server->Stop();
    SaveDataManager::WaitForWriters();
  }
  // Waiting for the requests before each frame keeps the result independent of the server's speed.
  // The time is cut to whole frames of 1/60 second: 0.5 gives 30.
  static void Run(double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      platform::Http::WaitAll();
      platform::Engine::Step(1.0f / 60);
    }
  }
  // Declared before the server and therefore destroyed after it, since the server works in this
  // folder.
  platform::TempFolder folder{"capture-canvas"};
  std::unique_ptr<scoreserver::ScoreServer> server;
};

TEST_F(CaptureCanvas, TheBuiltMapLoadsDrawsAndCloses) {
  auto& hud = platform::SceneObject::Create("hud");
  CaptureViewHandler& map = content::BuildCaptureScreen(hud);
  GameData::setLocalTutorialIndex(14);
  map.RefreshPvpButton();
  // At this tutorial index the button is visible but still carries the locked picture.
  EXPECT_TRUE(map.pvpWorldButton->activeSelf());
  EXPECT_EQ(map.pvpWorldButtonSprite, "Pvp_button_locked");
  // The load routine of an opening, as OpenButton starts it once the city battle stopped.
  map.object().SetActive(true);
  map.StartRoutine(map.ConnectDatabaseToLoadEnemyData(true));
  Run(0.5);
  ASSERT_TRUE(map.group->activeSelf());
  // The names are compared with the locations in GameData, which shows that the fetched players
  // were both stored and drawn.
  for (int32_t i = 0; i < 4; ++i) {
    CaptureViewMapDataBox& box = *map.boxes[size_t(i)];
    EXPECT_EQ(box.status, CaptureViewMapDataBox::Status::OtherPlayer) << i;
    EXPECT_EQ(box.nameText->text(), GameData::localCaptureLocation->at(i)->getPlayerName());
    EXPECT_TRUE(box.actionButtonAttack->activeSelf());
  }
  // A location the player holds pays its diamond once, then counts down.
  CaptureViewHandler::CopyPlayerDataToUserCaptureLocation(*GameData::localCaptureLocation->at(0));
  // The box takes its status from the record, so the refresh has to follow the change of owner.
  map.Refresh(true);
  EXPECT_EQ(map.boxes[0]->status, CaptureViewMapDataBox::Status::Owner);
  const int32_t diamonds = GameData::displayDiamond;
  map.boxes[0]->ActionButton();
  EXPECT_EQ(GameData::displayDiamond, diamonds + 1);
  EXPECT_EQ(map.boxes[0]->status, CaptureViewMapDataBox::Status::Owner_WaitingForDiamond);
  // Collecting starts a wait of six hours, and while the box is in the waiting state another press
  // pays nothing.
  EXPECT_EQ(map.boxes[0]->timeText->text(), "06:00:00");
  map.boxes[0]->ActionButton();  // a stale press
  EXPECT_EQ(GameData::displayDiamond, diamonds + 1);
  // The remaining time is written directly, so the short form without hours and minutes can be
  // checked without running the clock.
  GameData::localCaptureLocation->at(0)->setRewardTime(59);
  map.RefreshTime();
  EXPECT_EQ(map.boxes[0]->timeText->text(), "59");
  // A location attacked a moment ago counts down beside the screen's attack icon.
  auto icon = std::make_shared<platform::Sprite>();
  // RefreshTime hands the map's icon to the waiting box, so the icon has to be set before that
  // call.
  map.attackIcon = icon;
  GameData::localCaptureLocation->at(1)->setNextAttackTime(3600);
  map.RefreshTime();
  EXPECT_EQ(map.boxes[1]->status, CaptureViewMapDataBox::Status::OtherPlayer_WaitingForAttack);
  EXPECT_TRUE(map.boxes[1]->timeGroup->activeSelf());
  EXPECT_EQ(map.boxes[1]->timeImage->sprite(), icon);
  EXPECT_EQ(map.boxes[1]->timeText->text(), "01:00:00");
  // The panels open from the map and close with it.
  map.defenderHandler->OpenButton();
  map.teamHandler->OpenButton();
  map.rankHandler->StartButton();
  // The rank panel asks the server, and these 30 frames bring the answer in. A rank text of "_"
  // would mean that no rank had been filled in.
  Run(0.5);
  EXPECT_FALSE(map.rankHandler->IsLoading());
  EXPECT_EQ(map.rankHandler->playerData->rankText->text() == "_", false);
  map.CloseButton();
  EXPECT_FALSE(map.object().activeSelf());
  EXPECT_FALSE(map.rankHandler->object().activeSelf());
  EXPECT_FALSE(map.teamHandler->object().activeSelf());
  EXPECT_TRUE(map.pvpWorldButton->activeSelf());
}

TEST_F(CaptureCanvas, TheDefenderModelsDrawOnTheirOwnNamedLayers) {
  // Registered before the screens are built, so that the defender models can be made from the
  // templates.
  content::RegisterCharacterTemplates();
  auto& hud = platform::SceneObject::Create("hud");
  CaptureViewHandler& map = content::BuildCaptureScreen(hud);
  const int team = platform::Physics::NameToLayer(CaptureViewTeamHandler::kModelLayer);
  const int detail = platform::Physics::NameToLayer(CaptureViewDefenderDetailBox::kModelLayer);
  ASSERT_GE(team, 0);
  ASSERT_GE(detail, 0);
  EXPECT_NE(team, detail);
  content::BuildCaptureScreen(platform::SceneObject::Create("hud2"));  // a second copy names nothing new
  EXPECT_EQ(platform::Physics::NameToLayer(CaptureViewTeamHandler::kModelLayer), team);

  map.teamHandler->Refresh();
  const auto& model = map.teamHandler->boxes[0]->model;
  ASSERT_TRUE(model);
  EXPECT_EQ(model->layer(), team);
  CaptureViewDefenderDetailBox& box = *map.defenderHandler->detailBox;
  box.Refresh(0);
  ASSERT_TRUE(box.defenderModel);
  EXPECT_EQ(box.defenderModel->layer(), detail);
  // The layer is stored per object, so setting it on the model's root alone would fail here.
  for (platform::Transform* child : box.defenderModel->transform().children()) EXPECT_EQ(child->object().layer(), detail);
  // The log was emptied in SetUp, so this covers both builds and both refreshes.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(CaptureCanvas, TheBuiltLeaderboardsListEachBoard) {
  auto& root = platform::SceneObject::Create("ui");
  SettingViewHandler& settings = content::BuildSettingView(root);
  settings.group->SetActive(true);
  SettingViewRankHandler& panel = *settings.rankHandler;
  // One more than the largest signed 32-bit value, 2147483647. The cast comes before the shift so
  // that the shift is done in 64 bits.
  GameData::AddCountingData(CountingDataType::StockRevenue, int64_t(1) << 31);
  // Chosen before the panel starts, so that the first request is for this board.
  panel.currentSubView = P::kGamblerBoard;
  panel.StartButton();
  // The own row shows the full sum while the board holds the wrapped score.
  EXPECT_EQ(panel.playerData->valueText->text(), "2147483648");
  Run(0.5);
  ASSERT_TRUE(panel.boxes[0]->object().activeSelf());
  // 2147483648 does not fit into a signed 32-bit score and wraps to -2147483648.
  EXPECT_EQ(panel.boxes[0]->valueText->text(), "-2147483648");
  EXPECT_EQ(panel.playerData->rankText->text(), "1");
  // Each press starts a new load on the same panel, which has to end within 0.3 seconds of frames.
  // The first row then carries this player's id on every board.
  for (int32_t board = 0; board < P::kBoardCount; ++board) {
    panel.PressedSubViewButton(board);
    Run(0.3);
    EXPECT_FALSE(panel.IsLoading()) << board;
    EXPECT_EQ(panel.boxes[0]->id, P::PlayerId()) << board;
  }
}

}  // namespace
}  // namespace game
