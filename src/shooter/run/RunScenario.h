#pragma once
// What the stage run needs of the stage scenario builder: building a stage,
// a challenge or the arena (each returns the target), the cover's numbers,
// the target line, and the scenario's start, end and clear. The scenario
// builder registers itself with FPSGameCanter::UseScenario; without one a
// stage has no builder and its target is 0.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "profile/UserKey.h"

namespace game {

class TriggerPointScript;

class RunScenario {
 public:
  virtual ~RunScenario() = default;
  virtual float StageIdentifier(int32_t stage) = 0;
  virtual float SetUpChallenge(int32_t challenge) = 0;
  virtual float SetUpUnlimited() = 0;
  // The scenario stage number, the world-map stage given, the generated
  // mission type (-1 for a story stage) and the challenge id.
  virtual int32_t GetStage() const = 0;
  virtual int32_t GetInputStage() const = 0;
  virtual int32_t GetRepeatType() const = 0;
  virtual int32_t GetChallengeId() const = 0;
  // The stage's progress kind.
  virtual UserKey::StageProgressType::Value GetProgressType() const = 0;
  virtual void SetUpTargetSpeech(int32_t remaining) = 0;
  virtual void StartGame() = 0;
  virtual void EndGame() = 0;
  virtual void Clear() = 0;
  // The trigger points of the mission point; empty without one.
  virtual std::vector<platform::Ref<TriggerPointScript>> GetMissionPointTriggers() const = 0;
};

}  // namespace game
