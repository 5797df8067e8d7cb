// The game's own forms against the score server: every submit the game
// builds is accepted with the settings' salt, and what the server sends back
// reads through the game's parsers. The runner starts it embedded.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "ScoreServer.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/RealHttpClient.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace {

using game::GameData;
using P = game::ScoreServerProtocol;
using scoreserver::ScoreServer;

// Gives each test a fresh game and a server with an empty store in a temporary folder. The
// platform and the game keep their state in statics, so SetUp resets or reloads it before it
// creates the server. The server takes its configuration from the same settings the game uses,
// which is what makes the salts agree.
class GameExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    // With a fixed seed and a manual clock, random draws and times do not vary between runs.
    platform::Random::Seed(99);
    platform::Log::Clear();
    game::StaticHelper::staticDataDictionary.clear();
    game::GameDatabase::Init();
    game::VelkDatabase::Init();
    game::StaticHelper::CreateNewProfile();
    game::FPSData::OpenNewProfile();
    GameData::LoadSave();
    std::string error;
    server = ScoreServer::Create(folder.File("scores.db"), ScoreServer::ConfigFromSettings(), error);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the server
    // without checking it.
    ASSERT_TRUE(server) << error;
  }
  // Save writers may still be running; they have to finish before the fixture's folder object is
  // destroyed.
  void TearDown() override { game::SaveDataManager::WaitForWriters(); }
  // Hands the form straight to the server's handler without a socket. The script's last character
  // is cut off before the name is joined to the prefix.
  ScoreServer::Reply Send(std::string_view script, const platform::HttpForm& form) {
    std::string path = std::string(ScoreServer::kPrefix) + std::string(script.substr(0, script.size() - 1));
    return server->Handle("POST", path, form.Encode());
  }
  // Declared before the server so that it is destroyed after it: the store closes first, then the
  // folder object goes.
  platform::TempFolder folder{"score-exchange"};
  std::unique_ptr<ScoreServer> server;
};

TEST_F(GameExchange, TheGamesSubmitsAreAcceptedAndItsListsReadBack) {
  const int64_t me = P::PlayerId();
  GameData::TestAddLevel(7);
  for (int32_t board = 0; board < P::kBoardCount; ++board) {
    auto reply = Send(P::kBoardScripts[board].submit, P::LeaderboardSubmitForm(board));
    EXPECT_EQ(reply.status, 200) << board << " " << reply.text;
  }
  EXPECT_EQ(Send(P::kCaptureSubmit, P::CaptureSubmitForm()).text, "ok");
  auto rows = P::InitTopRankData(Send(P::kBoardScripts[P::kPlayerLevelBoard].list, P::ListForm(0)).text);
  // The player is the only one who has submitted, so each list has one row and the rank is 1.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].score, GameData::level());
  EXPECT_EQ(P::getPlayerRank(rows, me), "1");
  EXPECT_EQ(P::MyRankText(Send(P::kBoardScripts[1].myRank, P::LeaderboardMyRankForm(1, 1)).text), "1");
  auto capture = P::InitRankData(Send(P::CaptureListScript(1), P::ListForm(1)).text);
  ASSERT_EQ(capture.size(), 1u);
  EXPECT_EQ(capture[0].id, me);
  // The expected defence power is capped: a team total of 250000 would be listed as 100000, while
  // 3200 would stay 3200.
  EXPECT_EQ(capture[0].defensepower, std::min(GameData::TotalCaptureTeamDp(), 100000));

  // With the seed, the capture map finds four opponents other than the player.
  std::string error;
  // The player's own capture row is still stored, so the seeded search also checks that Opponents
  // never returns the player.
  ASSERT_GT(server->SeedFromFile(SCORE_SERVER_SEED_FILE, error), 0) << error;
  auto enemies = P::Opponents(P::InitRankData(Send(P::kFindEnemy, P::FindEnemyForm()).text), me);
  EXPECT_GE(enemies.size(), 4u);
  for (const auto& e : enemies) EXPECT_NE(e.id, me);
}

// A store that fails while the server runs (here another writer holds it
// past the busy wait): each submit is answered 500, which the game takes for
// a failed exchange; the server logs one error for the run of failures, and
// the next submit after it is stored.
TEST_F(GameExchange, AStoreThatFailsMidRunIsAFailedExchangeForTheGame) {
  // Port 0 lets the system choose a free port, so the address is known only after Start and goes
  // into the settings then.
  ASSERT_TRUE(server->Start("127.0.0.1", 0)) << server->startError();
  platform::Settings::Set(platform::Settings::kScoreServerUrl, server->BaseUrl());
  platform::Http::Use(std::make_shared<platform::RealHttpClient>());
  // Sends one board's score and blocks until the exchange is over, so the returned request already
  // has its final status.
  auto submit = [](int32_t board) {
    auto request = P::SendLeaderboardSubmit(board);
    platform::Http::WaitAll();
    return request;
  };
  auto first = submit(0);
  ASSERT_TRUE(first->ok()) << first->error();
  EXPECT_EQ(P::ReplyText(*first), "ok");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder.File("scores.db").c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, and holds it
  // until the rollback below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  // Drops earlier messages so that the error count covers the two failing submits alone.
  platform::Log::Clear();
  for (int32_t board : {1, 2}) {
    auto failed = submit(board);
    EXPECT_FALSE(failed->ok()) << board;
    EXPECT_EQ(failed->status(), 500) << board;
    EXPECT_EQ(P::ReplyText(*failed), std::nullopt) << board;
  }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(platform::Log::Contains("still cannot store"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  auto after = submit(3);
  EXPECT_EQ(P::ReplyText(*after), "ok");
  EXPECT_TRUE(platform::Log::Contains("the store takes submits again"));
  // Boards 0 and 3 were stored. Board 1 stays empty: a submit refused during the lock is not
  // stored later.
  EXPECT_EQ(server->database().BoardRowCount(scoreserver::Board(0)), 1);
  EXPECT_EQ(server->database().BoardRowCount(scoreserver::Board(1)), 0);
  EXPECT_EQ(server->database().BoardRowCount(scoreserver::Board(3)), 1);
  platform::Http::WaitAll();
  server->Stop();
}

TEST(EmbeddedServer, TheRunnerStartsItSoTheVersionCheckNeedsNoWarning) {
  platform::TempFolder data("score-embedded");
  std::string command = std::string(GAME_RUN_PATH) + " --world city --seconds 1 --json --data " + data.path() +
                        " 2>/dev/null";
  // Runs the game to its end and returns what it printed, without the frame rate, which differs
  // between runs.
  auto run = [&] {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while (pipe && (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    int status = pipe ? pclose(pipe) : -1;
    // A run that was killed by a signal, or a pipe that never opened, counts as -1 and fails like
    // a nonzero exit code.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << out;
    return std::regex_replace(out, std::regex(",\"framesPerSecond\":[0-9.]+"), "");
  };
  const std::string first = run();
  EXPECT_NE(first.find("\"warningsLogged\":0"), std::string::npos) << first;
  EXPECT_NE(first.find("\"errorsLogged\":0"), std::string::npos) << first;
  std::string error;
  auto store = scoreserver::ScoreDatabase::Open(data.File(ScoreServer::kDatabaseFile), error);
  ASSERT_TRUE(store) << error;
  // The number is tied to the seed data: changing its capture rows means changing it here.
  EXPECT_EQ(store->CaptureRowCount(), 48);  // seeded
  store.reset();
  // The log names no server address (its port changes from run to run).
  std::ifstream log(data.File("game.log"));
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_EQ(text.str().find("127.0.0.1"), std::string::npos) << text.str();
}

}  // namespace
