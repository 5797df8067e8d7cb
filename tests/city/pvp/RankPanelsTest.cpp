// The two leaderboard panels' exchanges: against the embedded score server
// (own rank from the list, no extra request) and with scripted replies: the
// own rank asked when the player is not listed, a failing submit, a late
// list after the panel closed, and replies that arrive in reverse order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ScoreServer.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/LoginRanking.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/PvpSprites.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/pvp/SettingViewRankHandler.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "platform/testing/HttpTestServer.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserProfile.h"
#include "profile/UserUnlockItem.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

using P = ScoreServerProtocol;

// Puts a component on an object of its own under the given parent. Panels and rows take their
// parts as references, so the tests can attach just those they read.
template <typename T>
platform::Ref<T> Make(const char* name, platform::SceneObject* parent) {
  return platform::Ref<T>(&platform::SceneObject::Create(name, parent).Add<T>());
}

// A template because the two panels have different row types whose label members share these
// names. Values, icons and groups stay unset, and the tests that check them add them.
template <typename Box>
void Fill(Box& box) {
  box.rankText = Make<platform::Label>("rank", &box.object());
  box.nameText = Make<platform::Label>("name", &box.object());
}

// Sets up both leaderboard panels on one fresh profile, each with a spinner, an own row and a few
// list rows. The two panels share the profile and the server address, so a test can run one
// against the other or alongside the capture map.
class RankPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(3);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    StaticHelper::GetUserProfile()->setUserDisplayName("Ann");
    for (int32_t id : {5028}) GameLanguageManager::languageMap[id] = "t";
    auto& settingsObject = platform::SceneObject::Create("leaderboards");
    boards = &settingsObject.Add<SettingViewRankHandler>();
    boards->loadingImage = Make<platform::Image>("spinner", &settingsObject);
    boards->playerData = Make<SettingViewTopRankBoxData>("own", &settingsObject);
    Fill(*boards->playerData);
    // Two rows are fewer than the three entries that some replies hold, which lets a test tell
    // being listed apart from being drawn.
    for (int i = 0; i < 2; ++i) {
      boards->boxes.push_back(Make<SettingViewTopRankBoxData>("row", &settingsObject));
      Fill(*boards->boxes.back());
    }
    auto& captureObject = platform::SceneObject::Create("capture ranks");
    capture = &captureObject.Add<CaptureViewRankHandler>();
    capture->loadingImage = Make<platform::Image>("spinner", &captureObject);
    capture->playerData = Make<CaptureViewRankBoxData>("own", &captureObject);
    Fill(*capture->playerData);
    for (int i = 0; i < 3; ++i) {
      capture->boxes.push_back(Make<CaptureViewRankBoxData>("row", &captureObject));
      Fill(*capture->boxes.back());
    }
  }
  // The folder is removed after this returns, so exchanges and save writers have to be finished
  // first.
  void TearDown() override {
    platform::Http::WaitAll();
    SaveDataManager::WaitForWriters();
  }
  static void Run(double seconds) {
    // Waits for every reply before each frame, so no frame here runs while a request is still
    // open. Tests about late or reordered replies need RunUntil at the point where the order
    // matters.
    for (int i = 0; i < int(seconds * 60); ++i) {
      platform::Http::WaitAll();
      platform::Engine::Step(1.0f / 60);
    }
  }
  // Frames in real time, so replies arrive while the game runs on.
  static void RunUntil(const std::function<bool()>& done, double seconds) {
    // The deadline uses the system's steady clock because the platform clock is under manual
    // control in these tests. The loop also ends when time runs out, so a caller has to check its
    // condition again afterwards.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      platform::Engine::Step(1.0f / 60);
      // A frame stands for about 17 ms of game time but takes little more than this pause, so the
      // game runs ahead of real time while the server's delays pass in real time.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void UseTestServer(platform::HttpTestServer& server) {
    platform::Settings::Set(platform::Settings::kScoreServerUrl, server.Url("pelmo/"));
  }
  static size_t Count(const platform::HttpTestServer& server, const std::string& path) {
    size_t n = 0;
    // Each comparison adds 1 or 0. Paths must be equal in full, so a request for
    // citylevelmyrank_get.php is not counted as one for citylevel_get.php.
    for (const auto& r : server.Requests()) n += r.path == path;
    return n;
  }
  platform::TempFolder folder{"rank-panels"};
  SettingViewRankHandler* boards = nullptr;
  CaptureViewRankHandler* capture = nullptr;
};

TEST_F(RankPanels, OwnRankComesFromTheListOfTheEmbeddedServer) {
  std::string why;
  auto server = scoreserver::ScoreServer::StartEmbedded(folder.path(), why);
  ASSERT_TRUE(server) << why;
  platform::Settings::Set(platform::Settings::kScoreServerUrl, server->BaseUrl());
  GameData::TestAddLevel(60 - GameData::level());
  // The board is chosen before the panel opens, so the first load is already for this one.
  boards->currentSubView = P::kPlayerLevelBoard;
  boards->StartButton();
  EXPECT_TRUE(boards->IsLoading());
  Run(0.5);
  EXPECT_FALSE(boards->IsLoading());
  // An underscore stands for a rank that is not known, so any other text means that a rank was
  // found.
  EXPECT_NE(boards->playerData->rankText->text(), "_");
  // The capture board lists the player's submitted row.
  GameData::AddCaptureAttackPoint(5000);
  capture->StartButton();
  Run(0.5);
  EXPECT_FALSE(capture->IsLoading());
  // The 5000 points added above put the player at the head of this board. The first row carries
  // the player's id, which shows that the submitted score came back in the list.
  EXPECT_EQ(capture->playerData->rankText->text(), "1");
  EXPECT_EQ(capture->boxes[0]->id, P::PlayerId());
  server->Stop();
}

TEST_F(RankPanels, AnUnlistedPlayerAsksItsOwnRankOnce) {
  platform::HttpTestServer server;
  UseTestServer(server);
  server.On("/pelmo/citylevel_submit.php", {.body = "ok"});
  // None of the three rows is the player's, so the list cannot supply the own rank and the second
  // request has to.
  server.On("/pelmo/citylevel_get.php", {.body = "1,A,9,0,0;2,B,8,0,0;3,C,7,0,0;end"});
  // The reply ends in a line break, which must not reach the label: the text expected below is a
  // bare "17".
  server.On("/pelmo/citylevelmyrank_get.php", {.body = "17\n"});
  boards->StartButton();
  Run(0.5);
  // Submitted once and asked once: the fallback request is not repeated on later frames.
  EXPECT_EQ(Count(server, "/pelmo/citylevel_submit.php"), 1u);
  EXPECT_EQ(Count(server, "/pelmo/citylevelmyrank_get.php"), 1u);
  EXPECT_EQ(boards->playerData->rankText->text(), "17");
  // More rows than boxes: two drawn.
  EXPECT_TRUE(boards->boxes[1]->object().activeSelf());
  EXPECT_EQ(boards->boxes[1]->nameText->text(), "B");
  // Listed third: no extra request.
  const std::string me = std::to_string(P::PlayerId());
  // The player is third in the list while there are only two rows to draw. A rank of 3 can
  // therefore come only from the received list, not from the rows on screen.
  server.On("/pelmo/citylevel_get.php", {.body = "1,A,9,0,0;2,B,8,0,0;" + me + ",Ann,7,0,0;end"});
  boards->PressedViewButton(1);
  Run(0.5);
  EXPECT_EQ(boards->playerData->rankText->text(), "3");
  // The count is still the one from the first load, so the second load made do with its list.
  EXPECT_EQ(Count(server, "/pelmo/citylevelmyrank_get.php"), 1u);
}

// The city world's scene sends the four leaderboard scores once it comes
// up, from tutorial step 18 on; below it nothing is sent.
TEST_F(RankPanels, TheCityWorldSubmitsEveryScoreWhenItComesUp) {
  platform::HttpTestServer server;
  UseTestServer(server);
  const char* submits[] = {"/pelmo/citylevel_submit.php", "/pelmo/playerlevel_submit.php",
                           "/pelmo/gambler_submit.php", "/pelmo/maxdamage_submit.php"};
  // Each submit gets an answer, because a missing one could log an error and the test ends by
  // requiring that none was logged.
  for (const char* path : submits) server.On(path, {.body = "ok"});
  auto& settings = platform::SceneObject::Create("settings").Add<SettingViewHandler>();
  settings.rankHandler = platform::Ref<SettingViewRankHandler>(boards);
  // 17 and 18 are the two sides of the limit. The first component comes up at 17 and the server
  // must not have seen a single request before the index is raised.
  GameData::setLocalTutorialIndex(17);
  platform::SceneObject::Create("early login").Add<content::LoginRanking>();
  Run(0.5);
  EXPECT_TRUE(server.Requests().empty());
  GameData::setLocalTutorialIndex(18);
  // A second component is needed because the first has already come up and let its chance pass.
  platform::SceneObject::Create("login").Add<content::LoginRanking>();
  Run(0.5);
  for (const char* path : submits) EXPECT_EQ(Count(server, path), 1u) << path;
  // Below city 36 the capture board is not submitted.
  EXPECT_EQ(Count(server, "/pelmo/capturemaprank_submit.php"), 0u);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(RankPanels, FailingSlowAndReorderedReplies) {
  platform::HttpTestServer server;
  UseTestServer(server);
  platform::Settings::Set(platform::Settings::kHttpReadTimeout, "0.3");
  // A failing submit: spinner off, no list asked, no rows.
  server.On("/pelmo/capturemaprank_submit.php", {.status = 500, .body = "error"});
  capture->StartButton();
  Run(0.5);
  EXPECT_FALSE(capture->IsLoading());
  // The list is asked for after a successful submit, so a failed one must end the exchange there.
  // The own rank stays an underscore.
  EXPECT_EQ(Count(server, "/pelmo/capturemapattacker_get.php"), 0u);
  EXPECT_EQ(capture->playerData->rankText->text(), "_");
  // A press while loading is ignored; a press after retries.
  server.On("/pelmo/capturemaprank_submit.php", {.body = "ok"});
  const std::string row = "9,Zed,5,44,1,2,3,0,-1,-1,-1,1,1,1,1,1,0,0,0,0;";
  // The list takes 1 s against a time-out of 0.3 s, so the submit succeeds this time and it is the
  // second step that fails.
  server.On("/pelmo/capturemapattacker_get.php", {.body = row + "end", .delaySeconds = 1.0});
  capture->PressedSubViewButton(0);
  // Slower than the read time-out: the failure path, nothing drawn.
  Run(1.5);
  // The spinner has to stop on this path as well, because presses are ignored while the panel is
  // loading and it would otherwise stay locked.
  EXPECT_FALSE(capture->IsLoading());
  EXPECT_FALSE(capture->boxes[0]->object().activeSelf());
  // A late reply after the panel closed changes nothing.
  platform::Settings::Set(platform::Settings::kHttpReadTimeout, "5");
  server.On("/pelmo/capturemapattacker_get.php", {.body = row + "end", .delaySeconds = 0.3});
  capture->StartButton();
  // The first request for the list was the one that timed out, so a count of 2 means the new one
  // has reached the server. Closing the panel before that would leave no late list to test.
  RunUntil([&] { return Count(server, "/pelmo/capturemapattacker_get.php") == 2; }, 3.0);
  // RunUntil may have given up at its deadline, so the condition is checked again before the test
  // relies on it.
  ASSERT_EQ(Count(server, "/pelmo/capturemapattacker_get.php"), 2u);
  capture->CloseButton();
  Run(1.0);
  EXPECT_FALSE(capture->boxes[0]->object().activeSelf());
  EXPECT_TRUE(capture->_captureRankData.empty());
  // Reordered: the list asked first answers after a find-enemy asked later;
  // each reply lands where it belongs.
  auto& mapObject = platform::SceneObject::Create("capture map");
  // The map and the leaderboard have separate exchanges, and this part runs them at the same time.
  // The ids 301 to 304 cannot be mistaken for the 9 in the leaderboard's row.
  auto& map = mapObject.Add<CaptureViewHandler>();
  std::string four;
  for (int i = 1; i <= 4; ++i) four += std::to_string(300 + i) + ",N,5,0,0,0,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0;";
  server.On("/pelmo/capturemapfindenemy_get.php", {.body = four + "end"});
  server.On("/pelmo/capturemapattacker_get.php", {.body = row + "end", .delaySeconds = 0.4});
  server.On("/pelmo/capturemapattackermyrank_get.php", {.body = "40"});
  capture->StartButton();
  // Waits until the slow list is known to be under way, so the find-enemy request below is really
  // the later of the two. Run would not do here: it waits for all replies and would hide the
  // order.
  RunUntil([&] { return Count(server, "/pelmo/capturemapattacker_get.php") == 3; }, 3.0);
  map.StartRoutine(map.ConnectDatabaseToLoadEnemyData(true));
  // Location 0 holds id 0 until the enemies are placed, so this ends as soon as the quick reply
  // has been used, while the list is still held back for its 0.4 s.
  RunUntil([&] { return GameData::localCaptureLocation->at(0)->getPlayerId() != 0; }, 3.0);
  // The find-enemy, asked later, was used before the list came back.
  EXPECT_TRUE(capture->_captureRankData.empty());
  // The player is not in the one-row list, so a request for the own rank follows it. Waiting for
  // the 40 as well covers that last step.
  RunUntil([&] { return !capture->IsLoading() && capture->playerData->rankText->text() == "40"; }, 3.0);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(GameData::localCaptureLocation->at(i)->getPlayerId(), 301 + i);
  ASSERT_EQ(capture->_captureRankData.size(), 1u);
  EXPECT_EQ(capture->boxes[0]->nameText->text(), "Zed");
  EXPECT_EQ(capture->playerData->rankText->text(), "40");
}

// The leaderboard panel's buttons, the player's own gambler value in full
// 64 bits, an icon change on the player's rows, and a reopen that keeps
// the view and board.
TEST_F(RankPanels, TheLeaderboardsPaintTheirButtonsAndTheOwnRow) {
  platform::HttpTestServer server;
  UseTestServer(server);
  // Every submit on these two boards fails, so no list is ever loaded. What the panel shows comes
  // from its own state and the local profile.
  for (const char* board : {"citylevel", "gambler"})
    server.On(std::string("/pelmo/") + board + "_submit.php", {.status = 500, .body = "error"});
  // The colours all differ, so a button or background painted with its neighbour's colour is
  // noticed.
  const platform::Color grey{0.5f, 0.5f, 0.5f}, world{1, 0, 0}, local{0, 1, 0}, bgWorld{0, 0, 1}, bgLocal{1, 1, 0};
  boards->disableColor = grey;
  boards->globleColor = world;
  boards->LocalColor = local;
  boards->bgGlobleColor = bgWorld;
  boards->bgLocalColor = bgLocal;
  boards->subColors = {{0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}, {0.4f, 0, 0}};
  auto& root = boards->object();
  for (int i = 0; i < 2; ++i) boards->viewButtons.push_back(Make<platform::Image>("view", &root));
  for (int i = 0; i < 4; ++i) boards->supButtons.push_back(Make<platform::Image>("board", &root));
  boards->frameBackground = Make<platform::Image>("frame", &root);
  boards->playerData->valueText = Make<platform::Label>("value", &boards->playerData->object());
  boards->playerData->IconImage = Make<platform::Image>("icon", &boards->playerData->object());
  for (auto& box : boards->boxes) box->IconImage = Make<platform::Image>("icon", &box->object());
  // The own value is the sum of both revenues. 2147483647 plus 1 is 2147483648, one more than a
  // signed 32-bit number can hold, so a 32-bit sum anywhere on the way to the label would show.
  GameData::SetCountingData(CountingDataType::StockRevenue, (int64_t(1) << 31) - 1);
  GameData::SetCountingData(CountingDataType::SlotMachineRevenue, 1);
  auto idle = [&] { return !boards->IsLoading(); };

  boards->StartButton();
  RunUntil(idle, 3.0);
  ASSERT_FALSE(boards->IsLoading());
  EXPECT_EQ(boards->viewButtons[0]->color(), world);
  EXPECT_EQ(boards->viewButtons[1]->color(), grey);
  EXPECT_EQ(boards->frameBackground->color(), bgWorld);
  boards->PressedSubViewButton(2);
  // Read straight after the press with no frame in between: the own value and the button colours
  // are painted at once, without waiting for the server. The rank does need it and stays an
  // underscore.
  EXPECT_EQ(boards->playerData->valueText->text(), "2147483648");
  EXPECT_EQ(boards->playerData->rankText->text(), "_");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(boards->supButtons[size_t(i)]->color(), i == 2 ? boards->subColors[2] : grey) << i;
  // While loading a press is ignored.
  boards->PressedViewButton(1);
  // The press on board 2 is still loading, so the view must not change. The same press is accepted
  // after the wait below.
  EXPECT_EQ(boards->currentView, 0);
  RunUntil(idle, 3.0);
  boards->PressedViewButton(1);
  EXPECT_EQ(boards->viewButtons[0]->color(), grey);
  EXPECT_EQ(boards->viewButtons[1]->color(), local);
  EXPECT_EQ(boards->frameBackground->color(), bgLocal);
  RunUntil(idle, 3.0);

  // A new icon lands on the own row and the player's listed row only.
  boards->boxes[0]->id = P::PlayerId();
  boards->boxes[1]->id = 5;
  auto old = std::make_shared<platform::Sprite>();
  // All three images start with the same sprite, which makes a row that was left alone just as
  // visible as one that changed.
  for (auto* image : {boards->playerData->IconImage.get(), boards->boxes[0]->IconImage.get(),
                      boards->boxes[1]->IconImage.get()})
    image->SetSprite(old);
  boards->ChangeCharacterIconButton(4);
  EXPECT_NE(boards->playerData->IconImage->sprite(), old);
  EXPECT_EQ(boards->playerData->IconImage->sprite(), PvpSprites::CharacterIcon(4));
  EXPECT_NE(boards->boxes[0]->IconImage->sprite(), old);
  EXPECT_EQ(boards->boxes[1]->IconImage->sprite(), old);
  EXPECT_EQ(PvpPanelParts::OwnIcon(), 4);

  // Closed and reopened: the same view and board, submitted again.
  boards->CloseButton();
  // The earlier exchanges have ended, so any request beyond this count comes from reopening the
  // panel.
  const size_t before = server.Requests().size();
  boards->StartButton();
  EXPECT_EQ(boards->currentView, 1);
  EXPECT_EQ(boards->currentSubView, 2);
  EXPECT_EQ(boards->supButtons[2]->color(), boards->subColors[2]);
  EXPECT_EQ(boards->viewButtons[1]->color(), local);
  RunUntil(idle, 3.0);
  EXPECT_GT(server.Requests().size(), before);
}

// The capture leaderboard's defenders board: the own row's full team DP and
// level, a row's defender icons by slot, and the icon selector's close.
TEST_F(RankPanels, TheCaptureDefendersBoardShowsTeamsAndTheFullOwnValues) {
  platform::HttpTestServer server;
  UseTestServer(server);
  // With the submit failing no list arrives. The own row is filled from the profile, and the list
  // row is fed in by hand further down.
  server.On("/pelmo/capturemaprank_submit.php", {.status = 500, .body = "error"});
  auto part = [](const char* name, platform::SceneObject& parent) {
    return platform::Ref<platform::SceneObject>(&platform::SceneObject::Create(name, &parent));
  };
  // The own row and the list rows are of the same type and get the same parts, so they are wired
  // in one loop.
  std::vector<CaptureViewRankBoxData*> rows{capture->playerData.get()};
  for (auto& box : capture->boxes) rows.push_back(box.get());
  for (CaptureViewRankBoxData* box : rows) {
    box->levelText = Make<platform::Label>("level", &box->object());
    box->dpText = Make<platform::Label>("dp", &box->object());
    box->attackerGroup = part("attacker", box->object());
    box->defenderGroup = part("defender", box->object());
    for (auto& icon : box->defenderIcons) icon = Make<platform::Image>("defender", &box->object());
  }
  capture->selectCharacterIconView = part("icons", capture->object());
  GameData::localCaptureDefenderMap->at(0)->setLevel(50000);  // 150000 DP in each of two slots
  // The same defender is assigned to slot 2 besides the slot it holds in a new profile. The team
  // then has a gap at slot 1, which tells icons placed by slot from icons simply filled from the
  // left.
  GameData::localCaptureDefenderTeamMap->at(2)->setAssignId(0);
  GameData::TestAddLevel(130 - GameData::level());
  capture->StartButton();
  RunUntil([&] { return !capture->IsLoading(); }, 3.0);
  // The panel opens on its first board and ignores presses while loading, so the switch to the
  // defenders waits until the first exchange has ended.
  capture->PressedSubViewButton(1);
  CaptureViewRankBoxData& own = *capture->playerData;
  EXPECT_EQ(own.dpText->text(), "Dp: " + std::to_string(GameData::TotalCaptureTeamDp()));
  // Makes sure that the setup really gives a large value; two slots of 150000 come to 300000. With
  // a small team the check above could not show whether the full number is printed.
  EXPECT_GT(GameData::TotalCaptureTeamDp(), 100000);
  EXPECT_EQ(own.levelText->text(), "Lv. 130");
  EXPECT_FALSE(own.attackerGroup->activeSelf());
  EXPECT_TRUE(own.defenderGroup->activeSelf());
  const bool ownSlots[] = {true, false, true, false};
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(own.defenderIcons[k]->enabled(), ownSlots[k]) << k;
  // The exchange started by the press has to end before rows are fed in, so that its outcome
  // cannot disturb them.
  RunUntil([&] { return !capture->IsLoading(); }, 3.0);

  // A row's defenders show in the slots the server sent them in.
  capture->SetupData("9,Zed,5,44,1,2,3,3,-1,7,-1,1,1,1,1,1,0,0,0,0;end");
  // Traced through the row: the third field, 5, is the defence power, the seventh, 3, is the
  // level, and the eighth to eleventh, 3,-1,7,-1, are the team. Icons 0 and 2 are thus on.
  const CaptureViewRankBoxData& row = *capture->boxes[0];
  EXPECT_TRUE(row.object().activeSelf());
  EXPECT_EQ(row.dpText->text(), "Dp: 5");
  EXPECT_EQ(row.levelText->text(), "Lv. 3");
  EXPECT_TRUE(row.defenderGroup->activeSelf());
  EXPECT_FALSE(row.attackerGroup->activeSelf());
  const bool rowSlots[] = {true, false, true, false};
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(row.defenderIcons[k]->enabled(), rowSlots[k]) << k;
  // The list holds one row, so the second box must be hidden.
  EXPECT_FALSE(capture->boxes[1]->object().activeSelf());

  // The selector closes on its own button and with the panel.
  capture->StartSelectCharacterIconButton();
  EXPECT_TRUE(capture->selectCharacterIconView->activeSelf());
  capture->CloseSelectCharacterButton();
  EXPECT_FALSE(capture->selectCharacterIconView->activeSelf());
  capture->StartSelectCharacterIconButton();
  // The selector was opened again just before, so this time it is the panel's own close button
  // that has to hide it.
  capture->CloseButton();
  EXPECT_FALSE(capture->selectCharacterIconView->activeSelf());
  EXPECT_FALSE(capture->IsLoading());
}

}  // namespace
}  // namespace game
