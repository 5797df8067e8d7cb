// The stage scenario frame: dispatch from a stage id, the generated-stage
// pick table, goal kinds and targets, progress routing and the target line.
#include "shooter/scenarios/StageDramaScript.h"

#include <gtest/gtest.h>

#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/town/MapDataHolder.h"
#include "world/StageGrounds.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/RunFixture.h"
#include "shooter/scenarios/FixedStory.h"
#include "shooter/scenarios/RandomMissionScript.h"

namespace game::testing {
namespace {

using K = UserKey::StageProgressType;

// Drives the stage scenario frame on a test run and checks how a stage id becomes a map, a mission
// type, a goal kind and a target, and how progress then reaches the run and the text on screen.
// The fixture's frame registers itself as the run's scenario; tests of story stages swap in a
// fixed answer so that no map is needed. Several tests write the goal kind or input stage straight
// into the frame to reach one branch. Types, targets and arena variants can be drawn at random, so
// those tests check ranges or repeat the draw.
void Vec3Check(platform::Vec3 p) {
  EXPECT_EQ(p.y, 0.0f);
  // The sum of both distances keeps a point near an axis: (0, 0, 60) gives 60 and passes, while
  // (40, 0, 40) gives 80 and fails.
  EXPECT_LE(std::abs(p.x) + std::abs(p.z), 61.0f);  // on a road arm
}

class StageFrameTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    frame = &platform::SceneObject::Create("Drama").Add<StageDramaScript>();
    GameLanguageManager::languageMap[11200002] = "Second story";
    GameLanguageManager::languageMap[11500002] = "Beat them";
    for (int32_t id : {12000000, 12000006, 12000007, 12000010, 12000011, 12000016})
      GameLanguageManager::languageMap[id] = "Stand here";
    // These texts carry the <Target> mark that the frame replaces with a number, so the line tests
    // can compare complete sentences.
    GameLanguageManager::languageMap[13000001] = "Kill <Target> enemies";
    GameLanguageManager::languageMap[13000005] = "<Target> to go";
    GameLanguageManager::languageMap[13000006] = "<Target> places left";
    GameLanguageManager::languageMap[13000007] = "Checkpoints: <Target>";
    Frames(1);
  }
  std::string Line() const { return hud->Progress.get()->text(); }
  // Story stages answered with target 7 and the Enemy goal, without a map.
  void FixStory() {
    auto story = std::make_shared<FixedStory>(*frame);
    story->target = 7;
    story->goal = K::Enemy;
    // From here on the run asks this story for its stage, not the frame. Setup(4, ...) in the
    // progress tests is a story stage, so it gets target 7 and the Enemy goal from here.
    FPSGameCanter::UseScenario(story);
  }

  StageDramaScript* frame = nullptr;
};

TEST_F(StageFrameTest, RegistersItselfAsTheRunsScenario) {
  ASSERT_NE(FPSGameCanter::scenario(), nullptr);
  EXPECT_EQ(FPSGameCanter::scenario()->StageIdentifier(-110), 30.0f);  // the tutorial's recipe
  EXPECT_EQ(StageDramaScript::GetStage(), -110);
  // Destroying the frame must also take it out of the run, or the run would keep a scenario whose
  // object is gone.
  platform::DestroyNow(frame->object());
  EXPECT_EQ(FPSGameCanter::scenario(), nullptr);
}

// A generated id becomes a zero-based index, one less than the id: 2 gives 1, 3 gives 2, 0 gives
// -1. Apart from the tutorial's -110, which stays as it is, the story rows fit id = 3 * drama - 2:
// drama 2 has id 4 and drama 54 has id 160.
TEST_F(StageFrameTest, StageIdentifierDispatchesStoryAndGeneratedStages) {
  struct Case {
    int32_t id;
    bool story;
    int32_t stage;  // drama id or generated index
  } cases[] = {{1, true, 1}, {4, true, 2}, {160, true, 54}, {2, false, 1}, {3, false, 2},
               {0, false, -1}, {-2, true, 0}, {-110, true, -110}};
  for (const auto& c : cases) {
    frame->StageIdentifier(c.id);
    EXPECT_EQ(frame->GetInputStage(), c.id) << c.id;
    EXPECT_EQ(StageDramaScript::GetStage(), c.stage) << c.id;
    // A story stage is no generated mission type.
    EXPECT_EQ(frame->GetRepeatType() == -1, c.story) << c.id;
  }
  platform::Log::Clear();  // story maps this world does not hold
}

TEST_F(StageFrameTest, GeneratedPickTable) {
  struct Case {
    int32_t worldStage, map, type;
  } cases[] = {{2, 2, 2},   {3, 3, 0},   {5, 1, 0},   {6, 2, 2},   {8, 9, 3},    {11, 3, 1},
               {15, 3, 1},  {27, 3, 5},  {36, 1, 0},  {72, 2, 7},  {78, 1, 5},   {99, 1, 6},
               {108, 4, 8}, {149, 8, 9}, {150, 5, 10}, {159, 5, 12}, {35, 3, 5}};
  for (const auto& c : cases) {
    // The table is written in world stage numbers, but the pick functions take the zero-based
    // index, so world stage 108 is looked up as 107.
    int32_t id = c.worldStage - 1;
    EXPECT_EQ(StageDramaScript::GetMapId(id), c.map) << c.worldStage;
    EXPECT_EQ(StageDramaScript::GetRepeatTypeFor(id), c.type) << c.worldStage;
  }
  // The choice of types widens with the index: 12 entries at 107, 13 at 110 and 15 at 148.
  EXPECT_EQ(StageDramaScript::TypeList(107).size(), 12u);
  EXPECT_EQ(StageDramaScript::TypeList(110).size(), 13u);
  EXPECT_EQ(StageDramaScript::TypeList(148).size(), 15u);
  EXPECT_EQ(StageDramaScript::MapList(34), (std::vector<int32_t>{1, 2, 3, 9}));
  // Vector equality compares order as well as content, so map 8 has to stand before map 5 here.
  EXPECT_EQ(StageDramaScript::MapList(141), (std::vector<int32_t>{1, 2, 3, 4, 8, 5, 6, 7, 10}));
}

// Fixed targets are written as a range of one value, such as 30 to 30, so drawn and fixed targets
// share the same two checks.
TEST_F(StageFrameTest, GeneratedStageStoresTypeGoalAndTarget) {
  struct Case {
    int32_t worldStage, type;
    UserKey::StageProgressType::Value goal;
    int32_t lo, hi;  // target range, both included
  } cases[] = {{2, 2, K::ClearWayPoint, 3, 4}, {11, 1, K::ClearTriggerPoint, 1, 1}, {27, 5, K::Enemy, 30, 30},
               {99, 6, K::Car, 1, 1},          {108, 8, K::Car, 3, 4},              {149, 9, K::Enemy, 50, 50},
               {150, 10, K::Enemy, 30, 30},    {159, 12, K::ClearWayPoint, 1, 1}};
  for (const auto& c : cases) {
    int32_t target = frame->StageIdentifier(c.worldStage);
    EXPECT_EQ(frame->GetRepeatType(), c.type) << c.worldStage;
    // On a generated stage both getters name the same type. In a challenge they part: the repeat
    // type is -1 and only the challenge id holds the type.
    EXPECT_EQ(frame->GetChallengeId(), c.type) << c.worldStage;
    EXPECT_EQ(frame->GetProgressType(), c.goal) << c.worldStage;
    EXPECT_GE(target, c.lo) << c.worldStage;
    EXPECT_LE(target, c.hi) << c.worldStage;
    EXPECT_FALSE(frame->GetIsAnrean());
  }
}

TEST_F(StageFrameTest, SquadTargetFollowsTheInputStage) {
  // Type 5 at input stage 25 and 26 (a challenge keeps the last input stage).
  frame->inputStage = 25;
  // The return value is the target. The squad steps from 20 to 30 between input stages 25 and 26,
  // so both sides of the edge are checked.
  EXPECT_EQ(frame->SetUpRepeatArea(1, 5), 20);
  frame->inputStage = 26;
  EXPECT_EQ(frame->SetUpRepeatArea(1, 5), 30);
  // Type 4 draws its target, so one call could miss a wrong value; twenty calls check that each
  // result is 2 or 3.
  for (int i = 0; i < 20; ++i) {
    frame->inputStage = 25;
    int32_t t = frame->SetUpRepeatArea(1, 4);
    EXPECT_TRUE(t == 2 || t == 3) << t;
  }
}

TEST_F(StageFrameTest, ChallengeDrawsItsTypeAndKeepsTheStage) {
  frame->StageIdentifier(27);  // generated index 26
  bool seen[StageDramaScript::kMissionTypes] = {};
  for (int i = 0; i < 300; ++i) {
    frame->SetUpChallenge(2);
    EXPECT_EQ(frame->GetRepeatType(), -1);
    // These two assertions must come before the array write below, since the drawn id is used as
    // its index.
    ASSERT_GE(frame->GetChallengeId(), 0);
    ASSERT_LT(frame->GetChallengeId(), StageDramaScript::kMissionTypes);
    seen[frame->GetChallengeId()] = true;
    // A challenge borrows only the mission type. The generated index 26 and input stage 27 set
    // before the loop must survive every draw.
    EXPECT_EQ(StageDramaScript::GetStage(), 26);
    EXPECT_EQ(frame->GetInputStage(), 27);
  }
  EXPECT_TRUE(seen[13]);  // rescue only comes in challenges
}

// Each arena goal has its own fixed target: 999 for the timer, 1 for the checkpoints and 100 for
// the cars. The stage index set beforehand must stay 26.
TEST_F(StageFrameTest, ArenaVariantsSetGoalAndTarget) {
  frame->StageIdentifier(27);
  for (int i = 0; i < 30; ++i) {
    int32_t t = frame->SetUpUnlimited();
    EXPECT_TRUE(frame->GetIsAnrean());
    EXPECT_EQ(StageDramaScript::GetStage(), 26);
    switch (frame->GetProgressType()) {
      case K::Timer: EXPECT_EQ(t, 999); break;
      case K::ClearTriggerPoint: EXPECT_EQ(t, 1); break;
      case K::Car: EXPECT_EQ(t, 100); break;
      default: ADD_FAILURE() << "goal " << frame->GetProgressType();
    }
  }
}

// Score and progress are separate. With the Enemy goal, a car adds 10 to the score but no
// progress, and a boss adds 100 for a total of 110. Under the KillVillager goal, 30 villagers add
// 30 progress and leave the score at 110.
TEST_F(StageFrameTest, ProgressCountsOnlyTheGoalKindAndScoresByType) {
  FixStory();
  run->Setup(4, 1, false);
  run->StartGame();
  frame->currentProgressType = K::Enemy;
  frame->AddProgress(K::Car, 1);
  EXPECT_EQ(run->CurrentProgress, 0.0f);
  EXPECT_EQ(run->found_score, 10.0f);
  frame->AddProgress(K::Boss, 1);
  EXPECT_EQ(run->found_score, 110.0f);
  frame->currentProgressType = K::KillVillager;
  frame->AddProgress(K::KillVillager, 30);
  EXPECT_EQ(run->CurrentProgress, 30.0f);
  EXPECT_EQ(run->found_score, 110.0f);
}

TEST_F(StageFrameTest, ActorReportsCountOnlyInAStartedStageRun) {
  FixStory();
  run->Setup(4, 1, false);
  frame->currentProgressType = K::Enemy;
  // Reported before StartGame, so it must be dropped completely, leaving both progress and score
  // at 0.
  StageDramaScript::ReportActor(K::Enemy, 1);
  EXPECT_EQ(run->CurrentProgress, 0.0f);
  EXPECT_EQ(run->found_score, 0.0f);
  run->StartGame();
  StageDramaScript::ReportActor(K::Enemy, 1);
  StageDramaScript::ReportActor(K::Car, 1);
  EXPECT_EQ(run->CurrentProgress, 1.0f);
  // The enemy gave 1 point and the car 10. Only the enemy matches the goal, so progress stays at
  // 1.
  EXPECT_EQ(run->found_score, 11.0f);
}

TEST_F(StageFrameTest, TargetLineByGoalKind) {
  frame->currentProgressType = K::Enemy;
  // A negative remainder is shown as 0 on this path, while SetUpSubTarget below prints -1
  // unchanged.
  frame->SetUpTargetSpeech(-3);
  EXPECT_EQ(Line(), "Kill 0 enemies");
  frame->SetUpTargetSpeech(12);
  EXPECT_EQ(Line(), "Kill 12 enemies");
  frame->currentProgressType = K::ClearTriggerPoint;
  frame->SetUpTargetSpeech(7);
  // With a checkpoint goal SetUpTargetSpeech leaves the line alone, so the old text stays until
  // SetUpSubTarget writes the number of checkpoints.
  EXPECT_EQ(Line(), "Kill 12 enemies");
  frame->SetUpSubTarget(-1);
  EXPECT_EQ(Line(), "Checkpoints: -1");
  frame->currentProgressType = K::Helicopter;
  frame->SetUpTargetSpeech(7);
  // A helicopter goal has no counter: the first call blanks the line and the sub target does not
  // fill it again.
  EXPECT_EQ(Line(), "");
  frame->SetUpSubTarget(3);
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(StageDramaScript::ReplaceTarget("<Target>/<Target>", 5), "5/5");
}

TEST_F(StageFrameTest, MissionPointIsHeldStartedAndClearedOnce) {
  // Registers a small template under the path of map 1, holding a single point, so the test knows
  // exactly what the frame will load.
  platform::Assets::RegisterTemplate("Prefabs/Mission/MissionPoint_R001", [](platform::SceneObject& r) {
    auto& mp = r.Add<MissionPointScript>();
    auto& tp = platform::SceneObject::Create("Point0", &r).Add<TriggerPointScript>();
    mp.triggerPoint.emplace_back(tp);
    mp.ArrowTarget.emplace_back(tp);
  });
  frame->SetUpRepeatArea(1, 0);
  auto* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  ASSERT_EQ(frame->GetMissionPointTriggers().size(), 1u);
  // Set by hand so that StartGame writes the checkpoint line; the 1 in it matches the template's
  // single point.
  frame->currentProgressType = K::ClearTriggerPoint;
  frame->StartGame();
  EXPECT_EQ(Line(), "Checkpoints: 1");
  EXPECT_TRUE(mp->triggerPoint[0].get()->isStarted);
  frame->EndGame();
  EXPECT_FALSE(mp->triggerPoint[0].get()->isStarted);
  frame->Clear();
  EXPECT_EQ(frame->GetMissionPoint(), nullptr);
  // A second Clear with no mission point held must do no harm, since clearing can be asked for
  // more than once.
  frame->Clear();
  Frames(1);
  EXPECT_EQ(frame->GetMissionPointTriggers().size(), 0u);
}

TEST_F(StageFrameTest, DifficultyComesFromTheWorldMap) {
  map->SetDiff(2);
  EXPECT_EQ(StageDramaScript::GetDiff(), 2);
  EXPECT_EQ(StageProgress::worldMapDifficulty, 2);
  platform::DestroyNow(map->object());
  // With the world map destroyed there is nothing to read the difficulty from, and the result
  // falls back to 0 instead of the last value, 2.
  EXPECT_EQ(StageDramaScript::GetDiff(), 0);
}

TEST(StageContentTest, MissionTemplatesOfEveryMapHoldTheirPointSets) {
  // This test uses no fixture, so it resets the engine itself and registers only the templates it
  // loads.
  platform::Engine::Reset();
  content::RegisterStageActorTemplates();
  for (int map = 1; map <= 10; ++map) {
    auto pf = platform::Assets::Load<platform::SceneObject>(ResourcePaths::RandomMissionPath(map));
    ASSERT_NE(pf.get(), nullptr) << map;
    auto* r = pf.get()->Get<RandomMissionScript>();
    ASSERT_NE(r, nullptr) << map;
    ASSERT_NE(r->mission.get(), nullptr);
    // The builder's drawn counts need at least five shops of each kind.
    EXPECT_GE(r->ShopPos_Walk.size(), 5u);
    EXPECT_GE(r->ShopPos_Car.size(), 5u);
    for (auto& p : r->ShopPos_Car) EXPECT_EQ(p.get()->poinType, PointType::checkPoint_ClearMan);
    ASSERT_NE(r->BoxPoint_Walk.get(), nullptr);
    EXPECT_FALSE(r->BoxPoint_Walk.get()->TheBox.empty());
    ASSERT_NE(r->BoxPoint_Car.get(), nullptr);
    EXPECT_NE(r->BoxPoint_Car.get()->CarStopPoint.get(), nullptr);
    ASSERT_NE(r->SecretGuy_Point.get(), nullptr);
    EXPECT_FALSE(r->ResearchCar.empty());
    ASSERT_NE(r->RescueGuy.get(), nullptr);
    EXPECT_GE(r->RescueGuy.get()->DummyItem.size(), 6u);  // the man and five attackers
  }
  EXPECT_EQ(ResourcePaths::RandomMissionPath(3), "Prefabs/Mission/MissionPoint_R003");
  EXPECT_NE(platform::Assets::Load<platform::SceneObject>(ResourcePaths::ItemBoxPath(1)).get(), nullptr);
}

TEST_F(StageFrameTest, MissionTypesLayOutTheirPointsAndActions) {
  content::RegisterStageGrounds();
  content::RegisterStageActorTemplates();
  struct Case {
    int32_t type;
    // Chained points follow one another and are checked by their last-point flag; the others are
    // timer points to stand on.
    bool chained;
    bool allCount;  // every point adds one when stood on
  } cases[] = {{0, false, true}, {2, false, true}, {1, true, false}, {3, true, false},
               {7, false, true}, {11, false, false}, {12, false, false}, {13, false, true}};
  for (const auto& c : cases) {
    int32_t target = frame->SetUpRepeatArea(3, c.type);
    auto* mp = frame->GetMissionPoint();
    ASSERT_NE(mp, nullptr) << c.type;
    ASSERT_GT(mp->GetPointLength(), 0) << c.type;
    if (c.type == 0 || c.type == 2) {
      EXPECT_EQ(mp->GetPointLength(), target) << c.type;
    }
    int counting = 0;
    for (int32_t i = 0; i < mp->GetPointLength(); ++i) {
      auto* p = mp->triggerPoint[static_cast<size_t>(i)].get();
      EXPECT_TRUE(p->object().activeInHierarchy()) << c.type;
      if (c.chained) {
        // Only the final point may carry the flag: with three points, i = 2 gives 2 + 1 == 3,
        // while 0 and 1 must be false.
        EXPECT_EQ(p->isLastPoint, i + 1 == mp->GetPointLength()) << c.type;
        continue;
      }
      EXPECT_EQ(p->poinType, PointType::timer) << c.type;
      EXPECT_EQ(p->GetPeriod, 5.0f);
      // Stand the five seconds through: a counting point adds one.
      float before = run->CurrentProgress;
      // The run was never started in this test and progress counts only in a stage run, so the
      // flag is set by hand. The finish callback is then called directly instead of waiting out
      // the period.
      run->isStageRun = true;
      if (p->callback_Finish) p->callback_Finish();
      counting += run->CurrentProgress > before ? 1 : 0;
    }
    if (!c.chained) {
      // Types 11 and 12 may lay out several points, but exactly one of them adds progress; in the
      // other timer types every point does.
      EXPECT_EQ(counting, c.allCount ? mp->GetPointLength() : 1) << c.type;
    }
  }
}

TEST_F(StageFrameTest, TheEndlessCheckpointArenaBuildsAHundredPointChain) {
  content::RegisterStageGrounds();
  content::RegisterStageActorTemplates();
  for (int round = 0; round < 20; ++round) {
    frame->SetUpUnlimited();
    if (frame->GetProgressType() != K::ClearTriggerPoint) {
      // The timer and car arenas use no checkpoints, so they must not leave a mission point
      // behind.
      EXPECT_EQ(frame->GetMissionPoint(), nullptr);
      continue;
    }
    auto* mp = frame->GetMissionPoint();
    ASSERT_NE(mp, nullptr);
    ASSERT_EQ(mp->GetPointLength(), 100);
    EXPECT_TRUE(mp->triggerPoint[99].get()->isLastPoint);
    EXPECT_EQ(mp->triggerPoint[0].get()->NextPoint.get(), mp->triggerPoint[1].get());
    // One checkpoint arena is enough, so the test ends here. The failure below is reached only
    // when twenty draws brought none.
    return;
  }
  ADD_FAILURE() << "no checkpoint arena in 20 draws";
}

TEST_F(StageFrameTest, AGeneratedStageBuildsItsGroundAndMissionPoint) {
  content::RegisterStageGrounds();
  content::RegisterStageActorTemplates();
  GameLanguageManager::languageMap[11210000] = "Street fight";
  // Unlike the tests that call the frame directly, this one goes through the run's own set-up,
  // with the frame still registered as its scenario.
  run->Setup(2, 1, false);  // index 1: map 2, type 2 (pick-up on foot)
  EXPECT_EQ(frame->GetChallengeId(), 2);
  ASSERT_NE(run->CurrentCity.get(), nullptr);
  auto* holder = MapDataHolder::GetInstance().get();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->RandomStartPoint_Edge.size(), 4u);
  Vec3Check(holder->GetRandomGenPoint());
  auto* mp = frame->GetMissionPoint();
  ASSERT_NE(mp, nullptr);
  // The built object's name uses the plain map number, R2, while the template path pads it to
  // three digits, as in R003.
  EXPECT_EQ(mp->object().name(), "MissionPoint_R2");
  EXPECT_GE(run->CurrentTarget, 3.0f);
  EXPECT_LE(run->CurrentTarget, 4.0f);
  // Clearing the run must reach the frame as well, so that it lets go of the mission point it
  // built.
  run->ClearGame();
  Frames(1);
  EXPECT_EQ(frame->GetMissionPoint(), nullptr);
}

}  // namespace
}  // namespace game::testing
