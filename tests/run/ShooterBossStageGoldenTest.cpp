// A story stage with a boss played by the scripted player is deterministic:
// world-map stage 25 (drama 9, a boss fight) with seed 5 ends in the same
// summary and state hashes (the boss's place and hit points among them) on
// every run, won on the boss.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::Run;

std::string BossStageRun() {
  platform::TempFolder data("shooter-boss-golden");
  return Run("--world shooter --seed 5 --stage 25 --json --data " + data.path() + " --until stages=1 --seconds 30");
}

TEST(ShooterBossStageGolden, ABossStageEndsInTheSameSummaryAndHash) {
  const std::string first = BossStageRun();
  const std::string second = BossStageRun();
  const std::string world = Object(first, "worldSummary");
  const std::string hashes = Object(first, "stateHash");
  ASSERT_FALSE(world.empty()) << first;
  EXPECT_EQ(world, Object(second, "worldSummary"));
  EXPECT_EQ(hashes, Object(second, "stateHash"));
  EXPECT_EQ(hashes.find("\"shooter\":\"\""), std::string::npos) << "the shooter hash is empty";
  EXPECT_NE(world.find("\"stageResults\":\"25:won\""), std::string::npos) << world;
  EXPECT_EQ(Number(world, "stageTarget"), 1) << world;  // the boss
  EXPECT_EQ(Number(world, "stageProgress"), 1) << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
}

}  // namespace
