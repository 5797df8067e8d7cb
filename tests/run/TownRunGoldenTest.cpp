// The town run is deterministic: a new profile starts on the opening story,
// which the scripted player plays from the ship yard through the weapon-shop
// tutorial and the first town mission; then it walks to the first map's
// mission givers and wins their missions through the givers' popups, closing
// the level-up popup that the second level opens over the street, buys the
// map's first building and, with what is left, two levels of its gun in two
// visits of the weapon shop; level 2 opens no neighbouring map, so it stays.
// Four hours later the profile, its story done, enters the town directly
// and takes a mission again. A fixed seed ends in the same summaries and
// state hashes on every run.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "GoldenRun.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::Run;

// The two sessions in one data folder: their whole outputs.
std::pair<std::string, std::string> TownRuns() {
  platform::TempFolder data("town-golden");
  const std::string common = "--world shooter --town --seed 5 --json --data " + data.path();
  std::string first = Run(common + " --seconds 200");
  std::string later = Run(common + " --seconds 90 --set startTime=2026-01-01T13:00:00");
  return {first, later};
}

TEST(TownRunGolden, TheStoryBuyingCrossingAndCollectingEndInTheSameSummariesAndHashes) {
  const auto [first, later] = TownRuns();
  const auto [first2, later2] = TownRuns();
  const std::string world = Object(first, "worldSummary");
  const std::string back = Object(later, "worldSummary");
  ASSERT_FALSE(world.empty()) << first;
  ASSERT_FALSE(back.empty()) << later;
  EXPECT_EQ(world, Object(first2, "worldSummary"));
  EXPECT_EQ(back, Object(later2, "worldSummary"));
  EXPECT_EQ(Object(first, "stateHash"), Object(first2, "stateHash"));
  EXPECT_EQ(Object(later, "stateHash"), Object(later2, "stateHash"));
  EXPECT_EQ(Object(later, "stateHash").find("\"shooter\":\"\""), std::string::npos) << "the shooter hash is empty";

  // The first session plays the story from its start to its end: the first
  // town mission is won, and no warning says it was given up.
  EXPECT_EQ(Number(world, "tutorStatusAtStart"), 0) << world;
  EXPECT_EQ(Number(world, "tutorStatus"), 30) << world;
  EXPECT_EQ(Number(world, "storyGivenUp"), 0) << world;
  // At least one tap per press the story waits for: the chooser, the 35
  // spoken steps, the name, the message button, the shop's door, its buy,
  // equip and exit, the giver's Play, the mission's start and the result's exit.
  EXPECT_GE(Number(world, "storyPresses"), 45) << world;
  EXPECT_GE(Number(world, "missionsWon"), 1) << world;
  EXPECT_EQ(Number(world, "townOpenings"), 0) << world;
  EXPECT_EQ(Number(first, "warningsLogged"), 0) << first;
  // Then the errands: missions from the givers of the first map, taken
  // through their popups and won, and the map's first building bought once
  // the pay covers it; no crossing (level 2 opens no neighbour).
  EXPECT_GE(Number(world, "missionsTaken"), 2) << world;
  EXPECT_GE(Number(world, "missionsTaken"), Number(world, "missionsWon") + Number(world, "missionsLeft")) << world;
  EXPECT_EQ(Number(world, "crossings"), 0) << world;
  EXPECT_EQ(Number(world, "mapScreens"), 0) << world;
  EXPECT_EQ(Number(world, "mapPos"), 1) << world;
  EXPECT_EQ(Number(world, "buildingsBought"), 1) << world;
  EXPECT_EQ(Number(world, "buildingCoinsSpent"), 100) << world;
  EXPECT_GE(Number(world, "missionsWon"), 3) << world;
  EXPECT_EQ(Number(world, "level"), 2) << world;
  // What the building leaves pays a level of the worn gun at the weapon
  // shop's upgrade button (50), and a later mission's pay the next (100).
  EXPECT_EQ(Number(world, "weaponShopVisits"), 2) << world;
  EXPECT_EQ(Number(world, "gunLevelsBought"), 2) << world;
  EXPECT_EQ(Number(world, "gunCoinsSpent"), 150) << world;
  // 50 after the story's gun, four missions' pay, less the building and
  // the gun's levels.
  EXPECT_EQ(Number(world, "coins"), 210) << world;
  // The first shop visit also wears the five kits a new profile holds,
  // through the medicine tab; none is used on the map's first boss, which
  // the fight does not bring down to half.
  EXPECT_EQ(Number(world, "medkitsWorn"), 1) << world;
  EXPECT_EQ(Number(world, "medkitsUsed"), 0) << world;
  EXPECT_EQ(Number(world, "stalledAt"), 0) << world;

  // Four hours later the story is over: the town opens directly, and the
  // player goes to the giver again.
  EXPECT_EQ(later.find("\"profile\":\"loaded\"") != std::string::npos, true) << later;
  EXPECT_EQ(Number(back, "tutorStatusAtStart"), 30) << back;
  EXPECT_EQ(Number(back, "storyPresses"), 0) << back;
  EXPECT_EQ(Number(back, "townOpenings"), 1) << back;
  EXPECT_GE(Number(back, "missionsTaken"), 1) << back;
  EXPECT_EQ(Number(later, "warningsLogged"), 0) << later;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
  EXPECT_EQ(Number(later, "errorsLogged"), 0) << later;
}

}  // namespace
