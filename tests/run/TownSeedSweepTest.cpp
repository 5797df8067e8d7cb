// A sweep over town seeds: a fresh profile played five game minutes of the
// town on each seed (the opening story, the weapon-shop tutorial, the first
// missions) logs no error or warning, is never reported stalled, and wins
// missions from the givers' popups.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::RunInFreshData;

class TownSeedSweep : public ::testing::TestWithParam<int> {};

TEST_P(TownSeedSweep, AFreshProfilePlaysWithoutWarningsOrStalls) {
  const int seed = GetParam();
  const std::string out = RunInFreshData("town-sweep-" + std::to_string(seed),
                                         "--world shooter --town --seconds 300 --seed " + std::to_string(seed));
  const std::string world = Object(out, "worldSummary");
  ASSERT_FALSE(world.empty()) << out;
  EXPECT_EQ(Number(out, "errorsLogged"), 0) << out;
  EXPECT_EQ(Number(out, "warningsLogged"), 0) << out;
  EXPECT_EQ(Number(world, "stalledAt"), 0) << world;
  EXPECT_EQ(Number(world, "tutorStatus"), 30) << world;
  EXPECT_EQ(Number(world, "storyGivenUp"), 0) << world;
  EXPECT_GE(Number(world, "missionsWon"), 3) << world;
  EXPECT_GE(Number(world, "level"), 2) << world;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TownSeedSweep, ::testing::Values(1, 2, 3));

}  // namespace
