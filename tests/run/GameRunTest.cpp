// The main job end to end: the built runner plays the cover, runs "Game" for
// a few game seconds and quits; a second run on the same data folder loads
// the profile the first one saved. A score store that cannot be opened
// (read-only folder, locked or damaged file) leaves the game offline with its
// summary; a damaged store is kept aside and a fresh one made.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/App.h"
#include "platform/device/SaveStore.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/Unprivileged.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

// `errFile` (when given) takes what the runner writes to stderr.
RunResult GameRun(const std::string& args, const std::string& prefix = "", const std::string& errFile = "") {
  RunResult r;
  std::string command =
      prefix + std::string(GAME_RUN_PATH) + " " + args + " 2>" + (errFile.empty() ? "/dev/null" : errFile);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The number after "key": in the runner's one-line JSON.
double Number(const std::string& json, const std::string& key) {
  size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1;
  return std::stod(json.substr(at + key.size() + 3));
}

int64_t SavedGameId(const std::string& folder) {
  platform::Settings::Reset();
  auto read = platform::SaveStore::Read(game::StaticHelper::SaveAddress(
      folder + "/", game::StaticHelper::kMainSaveFile, platform::Settings::saveGameKey()));
  if (!read) return 0;
  auto profile = game::StaticHelper::ByteArrayToUserProfile(read.bytes);
  return profile ? profile->getUserGameID() : 0;
}

TEST(GameRun, TwoRunsOnOneDataFolderCreateThenLoadTheProfile) {
  platform::TempFolder data("game-run");
  const std::string args = "--seconds 3 --json --data " + data.path();

  RunResult first = GameRun(args);
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_NE(first.out.find("\"profile\":\"new\""), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("\"scenesLoaded\":[\"Cover\",\"Game\"]"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("\"language\":\"English\""), std::string::npos) << first.out;
  EXPECT_GE(Number(first.out, "savesWritten"), 2);  // the completed profile, and the quit
  EXPECT_GE(Number(first.out, "soundsPlayed"), 1);
  EXPECT_EQ(Number(first.out, "errorsLogged"), 0);
  EXPECT_GE(Number(first.out, "gameSeconds"), 3.0);
  EXPECT_GT(Number(first.out, "framesPerSecond"), 0);
  const int64_t gameId = SavedGameId(data.path());
  ASSERT_NE(gameId, 0);

  RunResult second = GameRun(args);
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_NE(second.out.find("\"profile\":\"loaded\""), std::string::npos) << second.out;
  EXPECT_EQ(Number(second.out, "errorsLogged"), 0);
  EXPECT_EQ(SavedGameId(data.path()), gameId);
}

// The build bakes every stand-in map's navigation mesh; both worlds place
// their first map with it, and build none.
TEST(GameRun, BothWorldsPlaceTheirFirstMapWithItsBakedMesh) {
  for (const char* world : {"city", "shooter"}) {
    SCOPED_TRACE(world);
    platform::TempFolder data("game-run");
    RunResult run = GameRun(std::string("--world ") + world + " --seconds 5 --json --data " + data.path());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(data.File("game.log"));
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("baked polygons of 'Prefabs/City/City_1'"), std::string::npos)
        << log.str();
    EXPECT_EQ(log.str().find("NavMesh: built"), std::string::npos);
    EXPECT_EQ(Number(run.out, "errorsLogged"), 0);
  }
}

TEST(GameRun, TextSummaryNamesEveryLine) {
  platform::TempFolder data("game-run-text");
  RunResult run = GameRun("--seconds 1 --data " + data.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  for (const char* line : {"profile         new", "language        English", "scenes loaded   Cover, Game",
                           "saves written", "sounds played", "errors logged   0", "game time", "frames/second"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(GameRun, AReadOnlyDataFolderPlaysOfflineAndPrintsItsSummary) {
  if (!platform::Unprivileged::PermissionsHold()) GTEST_SKIP() << "file permissions cannot be made to hold here";
  platform::TempFolder data("game-run-readonly");
  platform::TempFolder logs("game-run-readonly-log");
  ASSERT_EQ(::chmod(data.path().c_str(), 0555), 0);
  RunResult run = GameRun("--seconds 3 --json --data " + data.path(), platform::Unprivileged::CommandPrefix(),
                          logs.File("stderr"));
  ::chmod(data.path().c_str(), 0755);
  const std::string err = ReadFile(logs.File("stderr"));
  // Errors were logged (the saves and the store), so 1, with the summary.
  EXPECT_EQ(run.exitCode, 1) << run.out << err;
  EXPECT_NE(run.out.find("\"scenesLoaded\":[\"Cover\",\"Game\"]"), std::string::npos) << run.out << err;
  EXPECT_GE(Number(run.out, "gameSeconds"), 3.0) << run.out;
  EXPECT_GE(Number(run.out, "errorsLogged"), 2) << run.out;
  EXPECT_EQ(Count(err, "the embedded score server did not start"), 1u) << err;
  EXPECT_NE(err.find("the game plays offline"), std::string::npos) << err;
  EXPECT_NE(err.find("save"), std::string::npos) << err;
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST(GameRun, ALockedStoreLeavesTheGameOffline) {
  platform::TempFolder data("game-run-locked");
  platform::TempFolder logs("game-run-locked-log");
  ASSERT_EQ(GameRun("--seconds 1 --json --data " + data.path()).exitCode, 0);
  // Another writer holds the store for the whole run.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(data.File("scores.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  RunResult run = GameRun("--seconds 2 --json --data " + data.path(), "", logs.File("stderr"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  const std::string err = ReadFile(logs.File("stderr"));
  EXPECT_EQ(run.exitCode, 1) << run.out << err;
  EXPECT_NE(run.out.find("\"profile\":\"loaded\""), std::string::npos) << run.out;
  EXPECT_GE(Number(run.out, "gameSeconds"), 2.0) << run.out;
  EXPECT_EQ(Number(run.out, "errorsLogged"), 1) << run.out << err;
  EXPECT_NE(err.find("locked"), std::string::npos) << err;
  EXPECT_NE(err.find("the game plays offline"), std::string::npos) << err;
}

// A store damaged from its first byte (`wholeFile`) or in one inner page:
// the run keeps it aside byte for byte, logs one error, plays on a fresh store,
// and the next run finds that store sound.
void DamagedStoreIsKeptAside(bool wholeFile) {
  platform::TempFolder data("game-run-damaged");
  const std::string db = data.File("scores.db");
  if (wholeFile) {
    std::ofstream(db, std::ios::binary) << std::string(3000, 'x');
  } else {
    ASSERT_EQ(GameRun("--seconds 1 --json --data " + data.path()).exitCode, 0);
    ASSERT_GT(std::filesystem::file_size(db), 4u * 4096);
    std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(3 * 4096);
    file << std::string(4096, char(0xA5));
  }
  const std::string damaged = ReadFile(db);
  RunResult run = GameRun("--seconds 2 --json --data " + data.path());
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_EQ(Number(run.out, "errorsLogged"), 1) << run.out << ReadFile(data.File("game.log"));
  EXPECT_NE(run.out.find("\"scenesLoaded\":[\"Cover\",\"Game\"]"), std::string::npos) << run.out;
  EXPECT_EQ(ReadFile(data.File("scores.db.damaged-1")), damaged);
  EXPECT_NE(ReadFile(data.File("game.log")).find("kept as"), std::string::npos);
  RunResult next = GameRun("--seconds 1 --json --data " + data.path());
  EXPECT_EQ(next.exitCode, 0) << next.out;
  EXPECT_EQ(Number(next.out, "errorsLogged"), 0) << next.out << ReadFile(data.File("game.log"));
  EXPECT_FALSE(std::filesystem::exists(data.File("scores.db.damaged-2")));
}

TEST(GameRun, AStoreThatIsNoDatabaseIsKeptAsideAndAFreshOneMade) { DamagedStoreIsKeptAside(true); }

TEST(GameRun, AStoreWithADamagedPageIsKeptAsideAndAFreshOneMade) { DamagedStoreIsKeptAside(false); }

}  // namespace
