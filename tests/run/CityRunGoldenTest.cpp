// The city world's run is deterministic: a fixed seed and two minutes of game
// time end in the same world summary and state hashes on every run, and the
// city really got somewhere in them: floors, fights, the tower, the wheel
// and the leaderboards.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/testing/TempFolder.h"

namespace {

std::string Run(const std::string& args) {
  std::string out;
  const std::string command = std::string(GAME_RUN_PATH) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// The object after "key": in the one-line JSON (objects here hold no nested braces).
std::string Object(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":{");
  if (at == std::string::npos) return {};
  const size_t open = json.find('{', at);
  return json.substr(open, json.find('}', open) - open + 1);
}

long long Number(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1;
  return std::stoll(json.substr(at + key.size() + 3));
}

std::string CityRun(const std::string& extra) {
  platform::TempFolder data("city-golden");
  return Run("--world city --seed 7 --json --data " + data.path() + " " + extra);
}

TEST(CityRunGolden, TwoMinutesEndInTheSameSummaryAndHash) {
  const std::string first = CityRun("--seconds 120");
  const std::string second = CityRun("--seconds 120");
  const std::string world = Object(first, "worldSummary");
  const std::string hashes = Object(first, "stateHash");
  ASSERT_FALSE(world.empty()) << first;
  ASSERT_NE(hashes.find("\"city\":\""), std::string::npos) << first;
  EXPECT_EQ(hashes.find("\"city\":\"\""), std::string::npos) << "the city hash is empty";
  EXPECT_EQ(world, Object(second, "worldSummary"));
  EXPECT_EQ(hashes, Object(second, "stateHash"));
  // The car drove, fought and paid in those two minutes.
  EXPECT_GE(Number(world, "battlesWon"), 3) << world;
  EXPECT_GE(Number(world, "floorsReached"), 2) << world;
  EXPECT_GT(Number(world, "coins"), 0) << world;
  // Between fights the player went to the tower, took the wheel's free
  // turn, and submitted all four leaderboards to the embedded server, which
  // ranks the new player.
  EXPECT_GE(Number(world, "towerVisits"), 1) << world;
  EXPECT_EQ(Number(world, "wheelSpins"), 1) << world;
  EXPECT_EQ(Number(world, "leaderboardSubmits"), 4) << world;
  for (const char* rank : {"rankCityLevel", "rankPlayerLevel", "rankGambler", "rankMaxDamage"})
    EXPECT_GE(Number(world, rank), 1) << rank << " " << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
  EXPECT_EQ(Number(first, "warningsLogged"), 0) << first;
}

TEST(CityRunGolden, UntilAFloorStopsThere) {
  const std::string out = CityRun("--seconds 600 --until floor=2");
  const std::string world = Object(out, "worldSummary");
  EXPECT_EQ(Number(world, "floorsReached"), 2) << out;
  EXPECT_NE(out.find("\"stopReason\":\"until\""), std::string::npos) << out;
  EXPECT_LT(Number(out, "gameSeconds"), 600) << out;
}

}  // namespace
