// A sweep over shooter seeds: a fresh profile played a few game minutes on
// each seed (the opening, the base tutorial, the first map stages) logs no
// error or warning, is never reported stalled, and wins stages from the
// world map's taps alone.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::RunInFreshData;

class ShooterSeedSweep : public ::testing::TestWithParam<int> {};

TEST_P(ShooterSeedSweep, AFreshProfilePlaysWithoutWarningsOrStalls) {
  const int seed = GetParam();
  const std::string out = RunInFreshData("shooter-sweep-" + std::to_string(seed),
                                         "--world shooter --seconds 300 --seed " + std::to_string(seed));
  const std::string world = Object(out, "worldSummary");
  ASSERT_FALSE(world.empty()) << out;
  EXPECT_EQ(Number(out, "errorsLogged"), 0) << out;
  EXPECT_EQ(Number(out, "warningsLogged"), 0) << out;
  EXPECT_EQ(Number(world, "stalledAt"), 0) << world;
  EXPECT_EQ(Number(world, "tutorFights"), 1) << world;
  EXPECT_GE(Number(world, "stagesWon"), 2) << world;
  EXPECT_EQ(Number(world, "directStarts"), 0) << world;
  EXPECT_GE(Number(world, "mapStarts"), Number(world, "stagesPlayed")) << world;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShooterSeedSweep, ::testing::Values(1, 2, 3));

}  // namespace
