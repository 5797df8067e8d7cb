#pragma once
// A stage scenario over the scene's frame that answers story stages with a
// fixed goal and target and leaves every other call to the frame: actor tests
// need a started stage without building a story map.
#include <cstdint>
#include <optional>

#include "rules/RulesNotices.h"
#include "shooter/run/RunScenario.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace game::testing {

class FixedStory : public RunScenario {
 public:
  explicit FixedStory(StageDramaScript& frame) : frame_(frame) {}

  int32_t target = 100;
  // Written into the frame at each story stage when set.
  std::optional<UserKey::StageProgressType::Value> goal;

  float StageIdentifier(int32_t stage) override {
    auto* f = frame_.get();
    if (!f) return 0;
    const bool story = stage == StageDramaScript::kTutorStage || (stage - 1) % 3 == 0;
    if (!story) return static_cast<float>(f->StageIdentifier(stage));
    // The frame's own common start of a story stage, without a map.
    f->inputStage = stage;
    f->CleanUp();
    StageProgress::scenarioStage = stage == StageDramaScript::kTutorStage ? stage : (stage - 1) / 3 + 1;
    f->repeatMissionType = -1;
    f->isArena = false;
    if (goal) f->currentProgressType = *goal;
    return static_cast<float>(target);
  }
  float SetUpChallenge(int32_t c) override { return frame_ ? static_cast<float>(frame_->SetUpChallenge(c)) : 0.0f; }
  float SetUpUnlimited() override { return frame_ ? static_cast<float>(frame_->SetUpUnlimited()) : 0.0f; }
  int32_t GetStage() const override { return StageDramaScript::GetStage(); }
  int32_t GetInputStage() const override { return frame_ ? frame_->GetInputStage() : 0; }
  int32_t GetRepeatType() const override { return frame_ ? frame_->GetRepeatType() : -1; }
  int32_t GetChallengeId() const override { return frame_ ? frame_->GetChallengeId() : 0; }
  UserKey::StageProgressType::Value GetProgressType() const override {
    return frame_ ? frame_->GetProgressType() : UserKey::StageProgressType::Enemy;
  }
  void SetUpTargetSpeech(int32_t remaining) override {
    if (frame_) frame_->SetUpTargetSpeech(remaining);
  }
  void StartGame() override {
    if (frame_) frame_->StartGame();
  }
  void EndGame() override {
    if (frame_) frame_->EndGame();
  }
  void Clear() override {
    if (frame_) frame_->Clear();
  }
  std::vector<platform::Ref<TriggerPointScript>> GetMissionPointTriggers() const override {
    return frame_ ? frame_->GetMissionPointTriggers() : std::vector<platform::Ref<TriggerPointScript>>{};
  }

 private:
  platform::Ref<StageDramaScript> frame_;
};

}  // namespace game::testing
