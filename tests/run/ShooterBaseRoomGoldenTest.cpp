// The shooter world's run through the base room is deterministic: before each
// stage the scripted player enters a shop and queues work with its coins,
// opens the world map and starts the stage from its point; on the first
// return of a new profile it presses through the base tutorial's opening,
// its fight and its middle phase. A fixed seed ends in the same summary and
// state hashes on every run.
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

std::string ShooterRun() {
  platform::TempFolder data("shooter-base-golden");
  return Run("--world shooter --seed 11 --stage 1 --json --data " + data.path() + " --until stages=3 --seconds 60");
}

TEST(ShooterBaseRoomGolden, ThreeStagesFromTheWorldMapEndInTheSameSummaryAndHash) {
  const std::string first = ShooterRun();
  const std::string second = ShooterRun();
  const std::string world = Object(first, "worldSummary");
  const std::string hashes = Object(first, "stateHash");
  ASSERT_FALSE(world.empty()) << first;
  EXPECT_EQ(world, Object(second, "worldSummary"));
  EXPECT_EQ(hashes, Object(second, "stateHash"));
  EXPECT_EQ(hashes.find("\"shooter\":\"\""), std::string::npos) << "the shooter hash is empty";
  // Every stage came from the map after a shop visit, and each paid its fuel.
  EXPECT_EQ(Number(world, "stagesPlayed"), 3) << world;
  EXPECT_EQ(Number(world, "stagesWon"), 3) << world;
  EXPECT_EQ(Number(world, "baseVisits"), 3) << world;
  EXPECT_EQ(Number(world, "shopsOpened"), 3) << world;
  EXPECT_EQ(Number(world, "mapStarts"), 3) << world;
  EXPECT_EQ(Number(world, "directStarts"), 0) << world;
  EXPECT_GT(Number(world, "fuelSpent"), 0) << world;
  // The visits queued gun upgrades for coins; the medicine shop stays dark
  // until a later tutorial phase lights it.
  EXPECT_GE(Number(world, "upgradesQueued"), 1) << world;
  EXPECT_EQ(Number(world, "medkitsQueued"), 0) << world;
  EXPECT_GT(Number(world, "baseCoinsSpent"), 0) << world;
  // The tutorial ran its opening with its fight and its middle phase.
  EXPECT_EQ(Number(world, "tutorFights"), 1) << world;
  EXPECT_EQ(Number(world, "tutorStatus"), 140) << world;
  EXPECT_GT(Number(world, "tutorPresses"), 40) << world;
  // A new profile's 60 coins, plus what the stages paid, less what the shops
  // and the tutorial's first gun took.
  EXPECT_EQ(Number(world, "coins"),
            60 + Number(world, "coinsPaid") - Number(world, "baseCoinsSpent") - Number(world, "tutorCoinsSpent"))
      << world;
  // Three won stages from floor 1 raise it to 4.
  EXPECT_EQ(Number(world, "floor"), 4) << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
}

}  // namespace
