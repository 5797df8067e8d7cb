/*
 * Steps a small state machine: stage 0 counts kills of villagers, stage 1 waits for an enemy kill,
 * and stage 2 ignores further reports. AddProgress checks the conditions and FunctionCall performs
 * the step and moves the stage on.
 */
#include "shooter/actors/MoiveScript.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace game {

void MoiveScript::AddProgress(UserKey::StageProgressType::Value type, float value) {
  if (MissionId != kSequenceWithSteps) return;
  using K = UserKey::StageProgressType;
  if (type == K::KillVillager && stage == 0) {
    if (progress.empty()) progress.resize(1, 0);
    // Fractions are dropped for each report, so two reports of 0.5 add nothing.
    progress[0] += static_cast<int32_t>(std::trunc(value));
    // Without a configured count the need is 0, and the first villager report completes the step.
    int32_t need = the_integer.empty() ? 0 : the_integer[0];
    if (progress[0] >= need) FunctionCall();
  } else if (type == K::Enemy && stage == 1) {
    FunctionCall();
  }
}

void MoiveScript::FunctionCall() {
  if (MissionId != kSequenceWithSteps) return;
  if (stage == 0) {
    auto* mp = mission.get();
    // The step acts on the second trigger point; with fewer points the item swap is skipped but
    // the stage still advances.
    auto* point = mp && mp->GetPointLength() > 1 ? mp->triggerPoint[1].get() : nullptr;
    if (point) {
      if (auto* a = point->GetDummyItem(0)) a->SetActive(true);
      if (auto* b = point->GetDummyItem(1)) b->SetActive(false);
    }
    stage = 1;
  } else if (stage == 1) {
    platform::Time::scale = 0.5f;
    platform::Tweens::DelayedCall(3.0f, [] { platform::Time::scale = 1.0f; });
    platform::Tweens::DelayedCall(5.0f, [] {
      if (auto* frame = StageDramaScript::GetInstance().get()) frame->AddProgress(UserKey::StageProgressType::Moive, 1);
    });
    stage = 2;
  }
}

}  // namespace game
