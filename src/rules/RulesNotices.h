#pragma once
// What the rules tell the screens and world objects above them, and the world
// values they read. Subscribers tie themselves to their own object in OnCreate.
#include <cstdint>

#include "platform/core/Event.h"
#include "profile/EquipmentType.h"

namespace game {

struct RulesNotices {
  // A new item joined its owned map: the menu shows its new-item tips.
  inline static platform::Event<EquipmentType> newItem;
  // The first time measure after start-up: the seconds away, for the city
  // controller's offline reward.
  inline static platform::Event<int32_t> firstTimeAway;
  // A later time measure (back from the background): the reward is given at once.
  inline static platform::Event<int32_t> timeAwayAgain;
};

// The running shooter stage as the formulas read it; the stage builders fill
// it through StageDramaScript.
struct StageProgress {
  // The scenario stage number of the running stage.
  inline static int32_t scenarioStage = 0;
  // The difficulty chosen on the world map (1 for its first button), or 0
  // while no world map has chosen one.
  inline static int32_t worldMapDifficulty = 0;
};

}  // namespace game
