// The city world's run is deterministic: a fixed seed and two minutes of game
// time end in the same world summary and state hashes on every run, and the
// city really got somewhere in them: the tutorial's first lessons, floors,
// fights, the tower, the wheel and the leaderboards.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::Run;

std::string CityRun(const std::string& extra, int seed = 7) {
  platform::TempFolder data("city-golden");
  return Run("--world city --seed " + std::to_string(seed) + " --json --data " + data.path() + " " + extra);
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
  // A new profile plays the tutorial from its opening: the story, the
  // character, aiming at an enemy and the first talent, each step pressed
  // through its next button.
  EXPECT_GE(Number(world, "tutorialIndex"), 5) << world;
  EXPECT_GE(Number(world, "tutorialPresses"), 5) << world;
  // The car drove, fought and paid in those two minutes.
  EXPECT_GE(Number(world, "battlesWon"), 3) << world;
  EXPECT_GE(Number(world, "floorsReached"), 2) << world;
  EXPECT_GT(Number(world, "coins"), 0) << world;
  // Between fights the player went to the tower and submitted all four
  // leaderboards to the embedded server, which ranks the new player. (The
  // wheel's free turn waits for its notice, which a later tutorial posts.)
  EXPECT_GE(Number(world, "towerVisits"), 1) << world;
  EXPECT_EQ(Number(world, "wheelSpins"), 0) << world;
  EXPECT_EQ(Number(world, "leaderboardSubmits"), 4) << world;
  for (const char* rank : {"rankCityLevel", "rankPlayerLevel", "rankGambler", "rankMaxDamage"})
    EXPECT_GE(Number(world, rank), 1) << rank << " " << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
  EXPECT_EQ(Number(first, "warningsLogged"), 0) << first;
}

// A fresh profile played to the second city: every floor's tutorial up to
// the bag's on floor 10 runs through, pressed step by step, and the chain
// never stalls or logs anything.
TEST(CityRunGolden, AFreshProfilePlaysTheTutorialsToTheSecondCity) {
  const std::string out = CityRun("--seconds 900 --until floor=11");
  const std::string world = Object(out, "worldSummary");
  ASSERT_NE(out.find("\"stopReason\":\"until\""), std::string::npos) << out;
  EXPECT_EQ(Number(world, "floorsReached"), 11) << world;
  EXPECT_EQ(Number(world, "citiesReached"), 2) << world;
  // Tutorials 0 to 10 are done: the bag's moved the index to 11.
  EXPECT_EQ(Number(world, "tutorialIndex"), 11) << world;
  EXPECT_GE(Number(world, "tutorialPresses"), 30) << world;
  EXPECT_EQ(Number(out, "errorsLogged"), 0) << out;
  EXPECT_EQ(Number(out, "warningsLogged"), 0) << out;
}

// The floor-15 boss is won: the upgrade errand levels the gun, mask and bag
// worn, through the equipment menu, and no stall or defeat is left open.
TEST(CityRunGolden, TheFloor15BossIsWonWithTheWornEquipmentLevelled) {
  const std::string out = CityRun("--seconds 1500 --until floor=16", 5);
  const std::string world = Object(out, "worldSummary");
  ASSERT_NE(out.find("\"stopReason\":\"until\""), std::string::npos) << out;
  EXPECT_EQ(Number(world, "floorsReached"), 16) << world;
  EXPECT_GE(Number(world, "equipmentLevelUps"), 3) << world;
  EXPECT_EQ(Number(world, "respawns"), Number(world, "bossFightsLost")) << world;
  EXPECT_EQ(Number(world, "stalledAt"), 0) << world;
  EXPECT_EQ(Number(out, "errorsLogged"), 0) << out;
  EXPECT_EQ(Number(out, "warningsLogged"), 0) << out;
}

TEST(CityRunGolden, UntilAFloorStopsThere) {
  const std::string out = CityRun("--seconds 600 --until floor=2");
  const std::string world = Object(out, "worldSummary");
  EXPECT_EQ(Number(world, "floorsReached"), 2) << out;
  EXPECT_NE(out.find("\"stopReason\":\"until\""), std::string::npos) << out;
  EXPECT_LT(Number(out, "gameSeconds"), 600) << out;
}

}  // namespace
