// A generated stage played by the scripted player is deterministic: stage 11
// (a shop run by car) with seed 11 ends in the same summary and state hashes
// on every run, won, with the checkpoint chain's defenders shot from the car.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::ExpectSameSummaryAndHash;
using game::testing::RunInFreshData;

std::string CarStageRun() {
  return RunInFreshData("shooter-generated-golden", "--world shooter --seed 11 --stage 11 --until stages=1 --seconds 90");
}

TEST(ShooterGeneratedStageGolden, ACarStageEndsInTheSameSummaryAndHash) {
  const std::string first = CarStageRun();
  const std::string second = CarStageRun();
  const std::string world = Object(first, "worldSummary");
  ASSERT_FALSE(world.empty()) << first;
  ExpectSameSummaryAndHash(first, second, "shooter");
  EXPECT_NE(world.find("\"stageResults\":\"11:won\""), std::string::npos) << world;
  // The chain counts once, when its last checkpoint is cleared.
  EXPECT_EQ(Number(world, "stageTarget"), 1) << world;
  EXPECT_EQ(Number(world, "stageProgress"), 1) << world;
  EXPECT_GE(Number(world, "kills"), 9) << world;  // three checkpoints of three to five defenders
  EXPECT_GT(Number(world, "stageCoins"), 0) << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
}

}  // namespace
