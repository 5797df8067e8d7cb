// The shooter world's run through the base room is deterministic: before each
// stage the scripted player enters the open shops by taps and queues work
// with its coins, opens the world map and starts the stage from its point by
// taps; on the first
// return of a new profile it presses through the base tutorial's opening,
// its fight and its middle phase. A fixed seed ends in the same summary and
// state hashes on every run, and nothing logs an error.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::ExpectSameSummaryAndHash;
using game::testing::RunInFreshData;

std::string ShooterRun() {
  return RunInFreshData("shooter-base-golden", "--world shooter --seed 11 --stage 1 --until stages=3 --seconds 330");
}

TEST(ShooterBaseRoomGolden, ThreeStagesFromTheWorldMapEndInTheSameSummaryAndHash) {
  const std::string first = ShooterRun();
  const std::string second = ShooterRun();
  const std::string world = Object(first, "worldSummary");
  ASSERT_FALSE(world.empty()) << first;
  ExpectSameSummaryAndHash(first, second, "shooter");
  // Every stage came from the map after a shop visit, and each paid its fuel.
  EXPECT_EQ(Number(world, "stagesPlayed"), 3) << world;
  // Through the HUD the sight turns by view-pad drags; with the gun upgraded
  // at each visit and switched when it runs dry, all three stages are won.
  EXPECT_EQ(Number(world, "stagesWon"), 3) << world;
  EXPECT_NE(first.find("\"stageResults\":\"1:won 2:won 3:won\""), std::string::npos) << world;
  EXPECT_EQ(Number(world, "baseVisits"), 3) << world;
  // Every lit shop is entered: on the first visit the gun, medicine, bomb
  // and coffee shops (the tutorial dims the last three on the first return),
  // then the gun shop alone.
  EXPECT_EQ(Number(world, "shopsOpened"), 6) << world;
  EXPECT_EQ(Number(world, "mapStarts"), 3) << world;
  EXPECT_EQ(Number(world, "directStarts"), 0) << world;
  EXPECT_GT(Number(world, "fuelSpent"), 0) << world;
  // The first two visits queued an upgrade of the worn gun for coins; once
  // the tutorial has given the second gun, the third bought a gun of a better
  // kind instead. The medicine shop has no medkit owned before a later
  // tutorial phase gives one.
  EXPECT_EQ(Number(world, "upgradesQueued"), 2) << world;
  EXPECT_EQ(Number(world, "gunsBought"), 1) << world;
  EXPECT_EQ(Number(world, "medkitsQueued"), 0) << world;
  EXPECT_GT(Number(world, "baseCoinsSpent"), 0) << world;
  // The tutorial ran its opening with its fight and its middle phase.
  EXPECT_EQ(Number(world, "tutorFights"), 1) << world;
  EXPECT_EQ(Number(world, "tutorStatus"), 140) << world;
  EXPECT_GT(Number(world, "tutorPresses"), 40) << world;
  // The first gun's burst is fired whenever it is ready.
  EXPECT_GT(Number(world, "gunSkills"), 0) << world;
  // A new profile's 60 coins, plus what the stages paid and the first day's
  // login bonus (500, paid when the room checks its tutorial after the middle
  // phase), less what the shops and the tutorial's first gun took.
  EXPECT_EQ(Number(world, "coins"),
            60 + Number(world, "coinsPaid") + 500 - Number(world, "baseCoinsSpent") - Number(world, "tutorCoinsSpent"))
      << world;
  // Three won stages from floor 1 raise it to 4.
  EXPECT_EQ(Number(world, "floor"), 4) << world;
  EXPECT_EQ(Number(world, "highestStage"), 3) << world;
  EXPECT_EQ(Number(world, "stalledAt"), 0) << world;  // the shared watchdog: 0, no stall
  // The story stage 1 is fought, not skipped, and no stage was given up.
  EXPECT_EQ(Number(world, "stagesUnbuilt"), 0) << world;
  EXPECT_EQ(Number(world, "stagesGivenUp"), 0) << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
}

}  // namespace
