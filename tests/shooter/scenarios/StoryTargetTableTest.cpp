// Every story stage builds in a stage scene with its goal kind and target,
// starts and plays a second, and clears, with nothing logged as an error.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace game::testing {
namespace {

using K = UserKey::StageProgressType;

// One row of expectations for a drama, checked right after the stage is built. The bosses field
// counts the registered bosses and is independent of the target: drama 24 places four bosses, yet
// its boss goal has a target of 1.
struct StoryCase {
  int32_t drama;
  UserKey::StageProgressType::Value goal;
  int32_t target;
  bool missionPoint;
  size_t bosses;
  bool car;
  bool heli;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the row would
// appear as raw bytes. It has to stay in the namespace of StoryCase to be found.
std::ostream& operator<<(std::ostream& os, const StoryCase& c) { return os << "drama " << c.drama; }

// StoryTest brings the scene and WithParamInterface brings GetParam, so each row gets a newly set
// up scene.
class StoryTargetTable : public StoryTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryTargetTable, BuildsWithItsGoalAndTargetAndPlaysWithoutErrors) {
  const StoryCase& c = GetParam();
  // Setup expects a world-map stage. Drama 24 becomes 3 * 23 + 1 = 70 and drama -11 becomes 3 *
  // -12 + 1 = -35, while the tutorial's -110 stays as it is.
  run->Setup(WorldStage(c.drama), 0, false);
  EXPECT_EQ(run->CurrentTarget, static_cast<float>(c.target));
  EXPECT_EQ(frame->GetProgressType(), c.goal);
  EXPECT_EQ(StageDramaScript::GetStage(), c.drama);
  EXPECT_EQ(frame->GetInputStage(), WorldStage(c.drama));
  EXPECT_EQ(frame->GetRepeatType(), -1);
  EXPECT_FALSE(frame->GetIsAnrean());
  // Comparing two booleans checks both directions: a stage without a mission point fails if it
  // holds one.
  EXPECT_EQ(frame->GetMissionPoint() != nullptr, c.missionPoint);
  EXPECT_EQ(spawner->boss_list.size(), c.bosses);
  EXPECT_EQ(Car()->object().activeSelf(), c.car);
  EXPECT_EQ(Heli()->object().activeSelf(), c.heli);
  run->StartGame();
  Frames(60);
  run->ClearGame();
  Frames(2);
  // Holds for all rows after clearing, including those that had a mission point while playing.
  EXPECT_EQ(frame->GetMissionPoint(), nullptr);
  // Taken after the clear, so it covers building, playing and clearing; the fixture emptied the
  // log at the end of its SetUp.
  std::vector<std::string> errors = Errors();
  // The stage tables have no rows for negative stages: the formulas that read
  // one fall back to row 1 and say so (civilians with the formula HP).
  if (c.drama < 0)
    std::erase_if(errors, [](const std::string& e) { return e.find("has no stage factor row") != std::string::npos; });
  // Comparing with an empty list, not a count of zero, makes a failure print the messages
  // themselves.
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// Dramas -10, -1 and 0 have no row because they have no recipe and so no goal to check.
INSTANTIATE_TEST_SUITE_P(
    Stories, StoryTargetTable,
    ::testing::Values(StoryCase{-110, K::KillVillager, 30, true, 0, false, false},
                      StoryCase{-11, K::ClearWayPoint, 3, true, 0, false, false},
                      StoryCase{-9, K::Enemy, 20, false, 0, false, false},
                      StoryCase{-8, K::Timer, 60, false, 0, false, false},
                      StoryCase{-7, K::Boss, 1, false, 1, false, false},
                      StoryCase{-6, K::Car, 5, false, 0, true, false},
                      StoryCase{-5, K::Car, 5, false, 0, true, false},
                      StoryCase{-4, K::Enemy, 15, false, 0, false, true},
                      StoryCase{-3, K::Timer, 90, false, 0, false, true},
                      StoryCase{-2, K::ClearTriggerPoint, 1, true, 0, true, false},
                      StoryCase{1, K::ClearWayPoint, 3, true, 0, false, false},
                      StoryCase{2, K::ClearWayPoint, 1, true, 0, false, false},
                      StoryCase{3, K::ClearTriggerPoint, 1, true, 0, true, false},
                      StoryCase{4, K::Car, 2, false, 0, true, false},
                      StoryCase{5, K::Car, 2, false, 0, true, false},
                      StoryCase{6, K::ClearWayPoint, 3, true, 0, false, false},
                      StoryCase{7, K::Timer, 40, false, 0, false, false},
                      StoryCase{8, K::ClearWayPoint, 1, true, 0, false, false},
                      StoryCase{9, K::Boss, 1, true, 1, false, false},
                      StoryCase{10, K::Timer, 50, true, 0, false, false},
                      StoryCase{11, K::Car, 3, false, 0, true, false},
                      StoryCase{12, K::KillVillager, 200, false, 0, true, false},
                      StoryCase{13, K::Car, 3, false, 0, true, false},
                      StoryCase{14, K::ClearTriggerPoint, 1, true, 0, true, false},
                      StoryCase{15, K::Timer, 60, false, 0, false, false},
                      StoryCase{16, K::Boss, 1, true, 1, false, false},
                      StoryCase{17, K::ClearWayPoint, 3, true, 0, false, false},
                      StoryCase{18, K::Moive, 1, true, 0, false, false},
                      StoryCase{19, K::Timer, 60, false, 0, false, false},
                      StoryCase{20, K::Enemy, 15, true, 0, false, false},
                      StoryCase{21, K::Enemy, 25, true, 0, false, false},
                      StoryCase{22, K::Enemy, 20, false, 0, false, false},
                      StoryCase{23, K::ClearWayPoint, 1, true, 0, false, false},
                      StoryCase{24, K::Boss, 1, true, 4, false, false}),
    [](const ::testing::TestParamInfo<StoryCase>& info) {
      // Test names may not contain a minus sign, so -7 becomes Minus7 and 7 becomes Drama7. The
      // two prefixes also keep such pairs apart, as names within a suite must be unique.
      int32_t d = info.param.drama;
      return d < 0 ? "Minus" + std::to_string(-d) : "Drama" + std::to_string(d);
    });

}  // namespace
}  // namespace game::testing
