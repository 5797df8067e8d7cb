#include "shooter/scenarios/StoryMissionPoints.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/MoiveScript.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/scenarios/StoryStageBuilder.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;


// Points on the two crossing roads of every stage ground.
Vec3 East(float d) { return {d, 0, 0}; }
Vec3 West(float d) { return {-d, 0, 0}; }
Vec3 North(float d) { return {0, 0, d}; }
Vec3 South(float d) { return {0, 0, -d}; }

// The sniper's watch: enough civilians down and the target steps out onto
// dummy 0 of point 1, where it waits hidden until then.
void AddWatchSequence(SceneObject& root) {
  auto* mp = root.Get<game::MissionPointScript>();
  auto& seq = root.Add<game::MoiveScript>();
  seq.MissionId = game::MoiveScript::kSequenceWithSteps;
  seq.the_integer = {5};
  seq.mission = *mp;
  mp->moive = seq;
  if (auto* hide = mp->triggerPoint[1].get()->DummyItem[0].get()) hide->SetActive(false);
}

}  // namespace

void BuildStoryMissionPoint(SceneObject& root, int number, const StoryPointLayout& layout) {
  root.SetName(fmt::format("MissionPoint_{:04d}", number));
  auto& mp = root.Add<game::MissionPointScript>();
  for (size_t i = 0; i < layout.points.size(); ++i)
    mp.triggerPoint.emplace_back(MakeTriggerPoint(root, static_cast<int>(i), layout.points[i], 12, layout.dummies));
  if (layout.arrowTargets.empty())
    mp.ArrowTarget = mp.triggerPoint;
  else
    for (int k : layout.arrowTargets) mp.ArrowTarget.push_back(mp.triggerPoint.at(static_cast<size_t>(k)));
  for (size_t i = 0; i < layout.boxes.size(); ++i)
    MakeTreasureBox(root, static_cast<int>(i), layout.boxes[i], 1 + static_cast<int>(i) % 5);
  if (!layout.checkpoints) return;
  for (size_t i = 0; i < mp.triggerPoint.size(); ++i) {
    auto* p = mp.triggerPoint[i].get();
    p->poinType = game::PointType::checkPoint_ClearMan;
    p->isLastPoint = i + 1 == mp.triggerPoint.size();
    if (!p->isLastPoint) p->NextPoint = mp.triggerPoint[i + 1];
  }
}

void RegisterStoryMissionPoint(int number, StoryPointLayout layout) {
  platform::Assets::RegisterTemplate(game::StoryStageBuilder::MissionPointPath(number),
                                     [number, layout = std::move(layout)](SceneObject& root) {
                                       BuildStoryMissionPoint(root, number, layout);
                                     });
}

void RegisterStoryMissionPoints() {
  // The tutorial: the player at 0 faces the ally at 3; the two gangsters wait at 1 and 2.
  RegisterStoryMissionPoint(0, {.points = {South(12), East(6), West(6), North(10)}});
  RegisterStoryMissionPoint(1, {.points = {East(20), North(30), West(40)}, .checkpoints = true});
  RegisterStoryMissionPoint(2, {.points = {East(15), North(25), West(35)}});
  RegisterStoryMissionPoint(11, {.points = {East(14), North(22), West(30), South(40)}});
  RegisterStoryMissionPoint(12, {.points = {North(18), West(28), South(38)}});
  RegisterStoryMissionPoint(13, {.points = {East(25), North(40), West(45)}, .checkpoints = true});
  // Point 0 is where the player starts.
  RegisterStoryMissionPoint(16, {.points = {South(45), East(16), North(26), West(36)}});
  RegisterStoryMissionPoint(18, {.points = {North(40), South(20)}});
  RegisterStoryMissionPoint(19, {.points = {South(20), North(20)}, .dummies = 2});
  // The convoy: the car on dummy 0, two allies on 1 and 2, the player on 3.
  // Its hold-out counts by the second; the boxes along the roads are quicker.
  RegisterStoryMissionPoint(20, {.points = {West(10)}, .dummies = 4, .boxes = {North(14), South(16), East(18)}});
  RegisterStoryMissionPoint(24, {.points = {North(20), East(35), South(30), West(45)}, .checkpoints = true});
  RegisterStoryMissionPoint(26, {.points = {South(25), North(15)}});
  RegisterStoryMissionPoint(27, {.points = {West(18), South(28), East(38)}});
  {
    StoryPointLayout watch{.points = {North(30), East(30), South(10)}, .dummies = 2};
    platform::Assets::RegisterTemplate(game::StoryStageBuilder::MissionPointPath(28),
                                       [watch](SceneObject& root) {
                                         BuildStoryMissionPoint(root, 28, watch);
                                         AddWatchSequence(root);
                                       });
  }
  // Allies march from 0 to 2 and enemies from 3 to 5 on the meeting points 6 to 8.
  RegisterStoryMissionPoint(30, {.points = {West(45), West(40), West(35), East(45), East(40), East(35), North(10),
                                            North(20), South(10)}});
  RegisterStoryMissionPoint(31, {.points = {North(35), East(25), West(25)}, .arrowTargets = {0}});
  // The witness on dummy 0 of point 0, its five attackers on dummies 1 to 5.
  RegisterStoryMissionPoint(33, {.points = {North(40), South(30)}, .arrowTargets = {0}});
  // The four bosses on dummies 1 to 4 of point 0, the player on dummy 0.
  RegisterStoryMissionPoint(34, {.points = {East(20)}, .dummies = 5});
}

}  // namespace content
