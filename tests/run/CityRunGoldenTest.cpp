// The city world's run is deterministic: a fixed seed and two minutes of game
// time end in the same world summary and state hashes on every run, and the
// city really got somewhere in them: floors, fights, the tower, the wheel
// and the leaderboards.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::Run;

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
