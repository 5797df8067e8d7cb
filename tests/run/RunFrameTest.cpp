// The runner's frame on the cover and the worlds as they stand: equal
// arguments on fresh data folders give equal summaries (all but the wall
// clock's frames per second), the seed and the start time reach the game,
// web replies land in a fixed frame whatever the server's speed, and bad
// usage exits 2 with the usage text; the device's language reaches a new profile.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "platform/testing/HttpTestServer.h"
#include "platform/testing/TempFolder.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

RunResult GameRun(const std::string& args, bool withErrors = false) {
  RunResult r;
  std::string command = std::string(GAME_RUN_PATH) + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The JSON summary without its one wall-clock field.
std::string WithoutWallClock(const std::string& json) {
  return std::regex_replace(json, std::regex(",\"framesPerSecond\":[0-9.]+"), "");
}

std::string Field(const std::string& json, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"" + key + "\":(\"[^\"]*\"|[^,}]*)"))) return "?";
  return m[1];
}

std::string Seeded(const std::string& world, int seed, const platform::TempFolder& data, const std::string& more = "") {
  return "--world " + world + " --seed " + std::to_string(seed) + " --seconds 2 --json --data " + data.path() + " " +
         more;
}

// An integer preference of the data folder's preferences file, "?" when absent.
std::string Preference(const platform::TempFolder& data, const std::string& key) {
  std::ifstream in(data.path() + "/preferences.txt");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("i " + key + "=", 0) == 0) return line.substr(key.size() + 3);
  return "?";
}

}  // namespace

TEST(RunFrame, EqualArgumentsGiveEqualRunsInBothWorlds) {
  for (const char* world : {"city", "shooter"}) {
    platform::TempFolder a("run-a"), b("run-b");
    // The shooter plays a generated stage (stage 1 is a story stage).
    const std::string more = std::string(world) == "shooter" ? "--stage 2" : "";
    RunResult first = GameRun(Seeded(world, 7, a, more));
    RunResult second = GameRun(Seeded(world, 7, b, more));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_EQ(WithoutWallClock(first.out), WithoutWallClock(second.out)) << world;
    EXPECT_EQ(Field(first.out, "world"), std::string("\"") + world + "\"");
    EXPECT_EQ(Field(first.out, "seed"), "7");
    EXPECT_EQ(Field(first.out, "realtime"), "false");
    EXPECT_EQ(Field(first.out, "stopReason"), "\"seconds\"");
    EXPECT_EQ(Field(first.out, "scenesLoaded"), "[\"Cover\"");
    // Each world hashes its live state when it runs; a world not run hashes nothing.
    const std::string city = std::string(world) == "city" ? "[0-9a-f]{32}" : "";
    const std::string shooter = std::string(world) == "shooter" ? "[0-9a-f]{32}" : "";
    EXPECT_TRUE(std::regex_search(first.out, std::regex("\"stateHash\":\\{\"profile\":\"[0-9a-f]{32}\",\"city\":\"" + city +
                                                        "\",\"shooter\":\"" + shooter + "\"\\}")))
        << first.out;
  }
}

TEST(RunFrame, SeedAndStartTimeReachTheGame) {
  platform::TempFolder one("run-seed-1"), two("run-seed-2"), later("run-later");
  RunResult a = GameRun(Seeded("city", 1, one));
  RunResult b = GameRun(Seeded("city", 2, two));
  RunResult c = GameRun(Seeded("city", 1, later, "--set startTime=2027-03-04T05:06:07"));
  for (auto* r : {&a, &b, &c}) ASSERT_EQ(r->exitCode, 0) << r->out;
  // The new profile draws from the shared generator and takes its id from the clock.
  EXPECT_NE(Field(a.out, "stateHash"), Field(b.out, "stateHash"));
  EXPECT_NE(Field(a.out, "stateHash"), Field(c.out, "stateHash"));
  EXPECT_EQ(Field(c.out, "startTime"), "\"2027-03-04T05:06:07\"");
  // What does not draw stays the same.
  for (const char* key : {"profile", "scenesLoaded", "savesWritten", "soundsPlayed", "frames", "gameSeconds"})
    EXPECT_EQ(Field(a.out, key), Field(b.out, key)) << key;
}

TEST(RunFrame, AServersSpeedDoesNotChangeTheRun) {
  platform::HttpTestServer fast, slow;
  for (const char* path : {"/pelmo/android/version.txt", "/pelmo/ios/version.txt"}) {
    fast.On(path, platform::HttpTestServer::Reply{.body = "0.0.1"});
    slow.On(path, platform::HttpTestServer::Reply{.body = "0.0.1", .delaySeconds = 0.4});
  }
  platform::TempFolder a("run-fast"), b("run-slow");
  RunResult first = GameRun(Seeded("city", 3, a, "--set scoreServer=remote --set scoreServerUrl=" + fast.Url("pelmo/")));
  RunResult second = GameRun(Seeded("city", 3, b, "--set scoreServer=remote --set scoreServerUrl=" + slow.Url("pelmo/")));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_GE(fast.RequestCount(), 1u);
  EXPECT_GE(slow.RequestCount(), 1u);
  EXPECT_EQ(Field(first.out, "warningsLogged"), "0");  // the check got its reply
  EXPECT_EQ(WithoutWallClock(first.out), WithoutWallClock(second.out));
}

// A reply that trickles in, each byte within the read time-out, no longer
// holds the run: it times out at the request's deadline with a warning.
// The whole reply would take 24 s; the run's own time leaves a wide margin
// on a loaded machine.
TEST(RunFrame, ATricklingReplyEndsAtItsDeadline) {
  platform::HttpTestServer server;
  for (const char* path : {"/pelmo/android/version.txt", "/pelmo/ios/version.txt"})
    server.On(path, platform::HttpTestServer::Reply{.body = std::string(120, '9'), .trickleSeconds = 0.2});
  platform::TempFolder data("run-trickle");
  auto start = std::chrono::steady_clock::now();
  RunResult run = GameRun(Seeded("city", 1, data,
                                 "--set scoreServer=remote --set scoreServerUrl=" + server.Url("pelmo/") +
                                     " --set httpConnectTimeout=0.5 --set httpReadTimeout=1"));
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_LT(wall, 16.0);
  EXPECT_EQ(Field(run.out, "warningsLogged"), "1");
  std::ifstream log(data.path() + "/game.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("no whole reply within 2 s"), std::string::npos) << text.str();
}

TEST(RunFrame, RealtimeKeepsTheDeviceClock) {
  platform::TempFolder data("run-realtime");
  RunResult run = GameRun("--realtime --seconds 0.2 --json --data " + data.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(Field(run.out, "realtime"), "true");
  EXPECT_EQ(Field(run.out, "startTime"), "\"\"");
}

TEST(RunFrame, BadUsageExitsTwoWithTheUsage) {
  platform::TempFolder data("run-usage");
  const std::string folder = " --data " + data.path();
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {"--world nowhere", "no world 'nowhere'"},
      {"--set world=moon", "no world 'moon'"},
      {"--seed seven", "the seed must be a whole number"},
      {"--seed 99999999999", "the seed must be a whole number"},
      {"--until floor=0", "floor=N needs a whole number"},
      {"--until floors=5", "unknown goal 'floors=5'"},
      {"--world shooter --until stages=0", "the shooter world"},
      {"--world shooter --until floor=2", "the shooter world"},
      {"--stage 0", "--stage needs a whole number"},
      {"--difficulty 4", "--difficulty needs a whole number"},
      {"--watch-boss 0", "--watch-boss needs a whole number of seconds"},
      {"--watch-boss 601", "--watch-boss needs a whole number of seconds"},
      {"--watch-boss 2.5", "--watch-boss needs a whole number of seconds"},
      {"--set startTime=yesterday", "startTime must read like"},
      {"--seconds -1", "--seconds needs"},
      {"--world", "--world needs"},
      {"--fly", "unknown option --fly"},
  };
  for (const auto& c : cases) {
    RunResult r = GameRun(c.args + folder, true);
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find("usage: game-run"), std::string::npos) << c.args;
    EXPECT_EQ(r.out.find("game-run summary"), std::string::npos) << c.args;
  }
  RunResult help = GameRun("--help", true);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("goals by world"), std::string::npos) << help.out;
}

TEST(RunFrame, AnErrorLoggedByTheGameExitsOne) {
  // The data folder cannot be made under a plain file: the saves fail.
  platform::TempFolder parent("run-error");
  { std::ofstream(parent.path() + "/file") << "x"; }
  RunResult run = GameRun("--seconds 1 --json --data " + parent.path() + "/file/data");
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(Field(run.out, "errorsLogged"), "0") << run.out;
}

// The device's language picks a new profile's language (kept as the
// preference the cover reads); a later start keeps it whatever the device
// then says.
TEST(RunFrame, TheDevicesLanguageChoosesANewProfilesLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"English", "0"}, {"ChineseTraditional", "1"}, {"ChineseSimplified", "2"}, {"Chinese", "2"}, {"French", "3"}};
  for (const auto& [language, preference] : cases) {
    platform::TempFolder data("run-language");
    RunResult first = GameRun(Seeded("city", 1, data, std::string("--set systemLanguage=") + language));
    ASSERT_EQ(first.exitCode, 0) << language << "\n" << first.out;
    EXPECT_EQ(Field(first.out, "warningsLogged"), "0") << language;
    EXPECT_EQ(Preference(data, "Lang_Perf"), preference) << language;
    RunResult again = GameRun(Seeded("city", 1, data, "--set systemLanguage=ChineseTraditional"));
    ASSERT_EQ(again.exitCode, 0) << language << "\n" << again.out;
    EXPECT_EQ(Preference(data, "Lang_Perf"), preference) << language << " (a later start)";
  }
}
