#pragma once
// The shooter stage scenario builder. For now it holds what the formulas
// read: the running stage's scenario number and the difficulty the world map
// chose; the stage builders fill it in.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rules/RulesNotices.h"

namespace game {

class StageDramaScript : public platform::Component {
 public:
  inline static platform::Ref<StageDramaScript> instance;
  static platform::Ref<StageDramaScript> GetInstance() { return instance; }

  // The scenario stage number of the running stage.
  static int32_t GetStage() { return StageProgress::scenarioStage; }
  // The difficulty chosen on the world map (1 for its first button), or 0
  // while no world map has chosen one.
  static int32_t GetDiff() { return StageProgress::worldMapDifficulty; }

  // The values live with the formulas that read them; these names write them.
  inline static int32_t& scenarioStage = StageProgress::scenarioStage;
  inline static int32_t& worldMapDifficulty = StageProgress::worldMapDifficulty;

  void OnCreate() override { instance = platform::Ref<StageDramaScript>(this); }
};

}  // namespace game
