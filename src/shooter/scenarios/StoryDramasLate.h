#pragma once
// The story recipes of drama ids 25 to 54.
#include <cstdint>

#include "platform/base/Log.h"

namespace game {

class StageDramaScript;
class StoryStageBuilder;

class StoryDramasLate {
 public:
  // Builds drama `dramaId` and returns its target.
  static int32_t Build(StageDramaScript&, StoryStageBuilder&, int32_t dramaId) {
    platform::Log::Errorf("StoryDramasLate: drama {} is not built yet", dramaId);
    return 0;
  }
};

}  // namespace game
