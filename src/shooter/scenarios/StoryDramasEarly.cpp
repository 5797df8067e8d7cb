#include "shooter/scenarios/StoryDramasEarly.h"

#include "platform/base/Log.h"
#include "shooter/scenarios/StoryStageBuilder.h"

namespace game {

int32_t StoryDramasEarly::Build(StageDramaScript&, StoryStageBuilder&, int32_t dramaId) {
  platform::Log::Errorf("StoryDramasEarly: drama {} is not built yet", dramaId);
  return 0;
}

}  // namespace game
