// A story stage with a boss played by the scripted player is deterministic:
// world-map stage 25 (drama 9, a boss fight) with seed 5 ends in the same
// summary and state hashes (the boss's place and hit points among them) on
// every run, won on the boss.
#include <gtest/gtest.h>

#include <string>

#include "GoldenRun.h"

namespace {

using game::testing::Number;
using game::testing::Object;
using game::testing::ExpectSameSummaryAndHash;
using game::testing::RunInFreshData;

std::string BossStageRun() {
  return RunInFreshData("shooter-boss-golden", "--world shooter --seed 5 --stage 25 --until stages=1 --seconds 30");
}

TEST(ShooterBossStageGolden, ABossStageEndsInTheSameSummaryAndHash) {
  const std::string first = BossStageRun();
  const std::string second = BossStageRun();
  const std::string world = Object(first, "worldSummary");
  ASSERT_FALSE(world.empty()) << first;
  ExpectSameSummaryAndHash(first, second, "shooter");
  EXPECT_NE(world.find("\"stageResults\":\"25:won\""), std::string::npos) << world;
  EXPECT_EQ(Number(world, "stageTarget"), 1) << world;  // the boss
  EXPECT_EQ(Number(world, "stageProgress"), 1) << world;
  EXPECT_EQ(Number(first, "errorsLogged"), 0) << first;
}

}  // namespace
