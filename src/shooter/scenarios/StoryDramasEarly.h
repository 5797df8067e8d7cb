#pragma once
// The story recipes of drama ids 1 to 24, written in the story builder's
// blocks.
#include <cstdint>

namespace game {

class StageDramaScript;
class StoryStageBuilder;

class StoryDramasEarly {
 public:
  // Builds drama `dramaId` (1 to 24) and returns its target; 0 for another id.
  static int32_t Build(StageDramaScript& frame, StoryStageBuilder& b, int32_t dramaId);
};

}  // namespace game
