#pragma once
// The stage the headless runner plays until the stage scenarios land: a
// story stage on a city ground with a few enemy targets registered with the
// run (its NPC registry) along the roads. The target is their number; each
// kill the target range reports counts as the stage's progress.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shooter/run/RunScenario.h"

namespace content {

class StandInStage : public game::RunScenario {
 public:
  // Targets' life and the damage of their shots grow with it (1 to 3).
  int32_t difficulty = 1;
  // Seconds a stage may last before it is lost.
  static constexpr float kTimeLimit = 90.0f;

  float StageIdentifier(int32_t stage) override;
  float SetUpChallenge(int32_t challenge) override { return StageIdentifier(challenge); }
  float SetUpUnlimited() override { return StageIdentifier(1); }
  int32_t GetStage() const override { return stage_; }
  int32_t GetInputStage() const override { return stage_; }
  int32_t GetRepeatType() const override { return -1; }
  int32_t GetChallengeId() const override { return 0; }
  game::UserKey::StageProgressType::Value GetProgressType() const override {
    return game::UserKey::StageProgressType::Enemy;
  }
  void SetUpTargetSpeech(int32_t remaining) override { remaining_ = remaining; }
  void StartGame() override;
  void EndGame() override { running_ = false; }
  void Clear() override { running_ = false; }
  std::vector<platform::Ref<game::TriggerPointScript>> GetMissionPointTriggers() const override { return {}; }

  bool running() const { return running_; }
  int32_t remaining() const { return remaining_; }
  // Targets on stage N: 3 + N % 3.
  static int32_t TargetCount(int32_t stage) { return 3 + stage % 3; }
  float TargetLife() const { return 10.0f + 10.0f * static_cast<float>(difficulty); }
  float TargetShotDamage() const { return 0.5f + 0.5f * static_cast<float>(difficulty); }

 private:
  int32_t stage_ = 0;
  int32_t remaining_ = 0;
  bool running_ = false;
};

}  // namespace content
