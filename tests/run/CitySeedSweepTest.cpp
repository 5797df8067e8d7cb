// A sweep over city seeds: a fresh profile played a couple of game minutes
// on each seed logs no error or warning, is never reported stalled, and got
// somewhere (the first tutorials, floors and fights) through taps alone.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::RunInFreshData;

class CitySeedSweep : public ::testing::TestWithParam<int> {};

TEST_P(CitySeedSweep, AFreshProfilePlaysWithoutWarningsOrStalls) {
  const int seed = GetParam();
  const std::string out =
      RunInFreshData("city-sweep-" + std::to_string(seed), "--world city --seconds 150 --seed " + std::to_string(seed));
  const std::string world = Object(out, "worldSummary");
  ASSERT_FALSE(world.empty()) << out;
  EXPECT_EQ(Number(out, "errorsLogged"), 0) << out;
  EXPECT_EQ(Number(out, "warningsLogged"), 0) << out;
  EXPECT_EQ(Number(world, "stalledAt"), 0) << world;
  EXPECT_GE(Number(world, "floorsReached"), 2) << world;
  EXPECT_GE(Number(world, "tutorialIndex"), 4) << world;
  EXPECT_GE(Number(world, "battlesWon"), 3) << world;
  EXPECT_GT(Number(world, "taps"), 10) << world;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CitySeedSweep, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
