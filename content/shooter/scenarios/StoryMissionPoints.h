#pragma once
// Stand-in mission points of the story stages, "Prefabs/Mission/MissionPoint_nnnn":
// trigger points along the roads of the stage grounds, each with its car stop
// point and dummies, the arrow targets, checkpoint chains where a stage clears
// its points in order, and the scripted sequence of the sniper's watch.
#include <vector>

#include "platform/base/Vec3.h"

namespace platform {
class SceneObject;
}

namespace content {

struct StoryPointLayout {
  std::vector<platform::Vec3> points;
  // Dummy items per point, a row two metres apart in front of it.
  int dummies = 6;
  // The points form a checkpoint chain cleared in order.
  bool checkpoints = false;
  // Indices of the points the guide arrow may point at; empty: all of them.
  std::vector<int> arrowTargets;
  // Treasure boxes on the ground, each counting one progress when packed.
  std::vector<platform::Vec3> boxes;
};

// Builds mission point `number` on `root` with the layout.
void BuildStoryMissionPoint(platform::SceneObject& root, int number, const StoryPointLayout& layout);
// Registers the template of mission point `number`.
void RegisterStoryMissionPoint(int number, StoryPointLayout layout);
// The story stages' mission points and the story stage builder.
void RegisterStoryMissionPoints();

}  // namespace content
