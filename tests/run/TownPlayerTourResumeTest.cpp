// A town run that ends between the weapon shop's tutorial and the first
// town mission (tutorial status 20) is taken up again in its next session:
// the game opens the town on the mission tutorial, which the scripted player
// plays through the input system to its end and the mission's win.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::testing::Number;
using game::testing::Object;

TEST(TownPlayerTourResume, ASessionEndedBeforeTheFirstMissionResumesOnTheMissionTutorial) {
  platform::TempFolder data("town-resume");
  const std::string common = "--world shooter --town --seed 1 --json --data " + data.path();
  // Seed 1's story reaches status 20 (the shop's gun worn) by 70 s.
  const std::string first = game::testing::Run(common + " --seconds 70");
  const std::string world = Object(first, "worldSummary");
  ASSERT_EQ(Number(world, "tutorStatus"), 20) << first;
  const std::string later = game::testing::Run(common + " --seconds 180");
  const std::string back = Object(later, "worldSummary");
  EXPECT_EQ(Number(back, "tutorStatusAtStart"), 20) << later;
  EXPECT_EQ(Number(back, "tutorStatus"), 30) << later;
  EXPECT_EQ(Number(back, "storyGivenUp"), 0) << later;
  EXPECT_GE(Number(back, "missionsWon"), 1) << later;
  EXPECT_EQ(Number(later, "warningsLogged"), 0) << later;
  EXPECT_EQ(Number(later, "errorsLogged"), 0) << later;
  EXPECT_EQ(Number(back, "stalledAt"), 0) << later;
}

}  // namespace
