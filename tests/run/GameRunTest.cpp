// The main job end to end: the built runner plays the cover, runs "Game" for
// a few game seconds and quits; a second run on the same data folder loads
// the profile the first one saved.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/App.h"
#include "platform/device/SaveStore.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

RunResult GameRun(const std::string& args) {
  RunResult r;
  std::string command = std::string(GAME_RUN_PATH) + " " + args + " 2>/dev/null";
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

TEST(GameRun, TextSummaryNamesEveryLine) {
  platform::TempFolder data("game-run-text");
  RunResult run = GameRun("--seconds 1 --data " + data.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  for (const char* line : {"profile         new", "language        English", "scenes loaded   Cover, Game",
                           "saves written", "sounds played", "errors logged   0", "game time", "frames/second"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

}  // namespace
