#pragma once
// The late story stages, dramas 25 to 54 (world-map stages 73 to 160): one
// recipe each, built on the story builder's shared steps. Drama 42 is built
// by drama 34's recipe.
#include <cstdint>

namespace game {

class StageDramaScript;
class StoryStageBuilder;

class StoryDramasLate {
 public:
  static constexpr int32_t kFirst = 25;
  static constexpr int32_t kLast = 54;

  // Builds drama `dramaId` (25 to 54) on the frame and returns its target;
  // an id outside the range is logged and gives 0.
  static int32_t Build(StageDramaScript& frame, StoryStageBuilder& builder, int32_t dramaId);
};

}  // namespace game
