// A generated stage played by the scripted player is deterministic: stage 11
// (a shop run by car) with seed 11 ends in the same summary and state hashes
// on every run, won, with the checkpoint chain's defenders shot from the car.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::Run;

std::string CarStageRun() {
  platform::TempFolder data("shooter-generated-golden");
  return Run("--world shooter --seed 11 --stage 11 --json --data " + data.path() + " --until stages=1 --seconds 90");
}

TEST(ShooterGeneratedStageGolden, ACarStageEndsInTheSameSummaryAndHash) {
  const std::string first = CarStageRun();
  const std::string second = CarStageRun();
  const std::string world = Object(first, "worldSummary");
  const std::string hashes = Object(first, "stateHash");
  ASSERT_FALSE(world.empty()) << first;
  EXPECT_EQ(world, Object(second, "worldSummary"));
  EXPECT_EQ(hashes, Object(second, "stateHash"));
  EXPECT_EQ(hashes.find("\"shooter\":\"\""), std::string::npos) << "the shooter hash is empty";
  EXPECT_NE(world.find("\"stageResults\":\"11:won\""), std::string::npos) << world;
  // The chain counts once, when its last checkpoint is cleared.
  EXPECT_EQ(Number(world, "stageTarget"), 1) << world;
  EXPECT_EQ(Number(world, "stageProgress"), 1) << world;
  EXPECT_GE(Number(world, "kills"), 9) << world;  // three checkpoints of three to five defenders
  EXPECT_GT(Number(world, "stageCoins"), 0) << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
}

}  // namespace
