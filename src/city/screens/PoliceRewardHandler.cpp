/*
 * Chains the popup by tweens: the frame opens, the box plays its clip, GetReward pays, and
 * CloseButton hides the group. Each step starts the next, so StartAnimation is the only call
 * needed.
 */
#include "city/screens/PoliceRewardHandler.h"

#include "city/screens/ScreenFlyIns.h"
#include "fx/VisualEffectManager.h"
#include "profile/GameData.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "rules/Formula.h"

namespace game {

// Resets the frame to zero height and hides the box first, so a repeated run starts closed. With a
// 2 s clip the reward comes after 0.3 + 1 = 1.3 s and the popup closes at 2.3 s.
void PoliceRewardHandler::StartAnimation() {
  if (frame) frame->SetSizeDelta({2000, 0});
  if (rewardGroup) rewardGroup->SetActive(false);
  if (treasureBox) treasureBox->object().SetActive(false);
  if (group) group->SetActive(true);
  auto open = [this] {
    float wait = 0;
    if (treasureBox) {
      treasureBox->object().SetActive(true);
      // The clip plays at double speed: it ends after half its length.
      wait = treasureBox->HasClip("open") ? treasureBox->Length("open") * 0.5f : 0.0f;
      treasureBox->speed = 2.0f;
      treasureBox->Play("open");
    }
    platform::Tweens::DelayedCall(wait, [this] { GetReward(); }).BindTo(*this);
  };
  if (frame) {
    platform::Tweens::Resize(*frame, {2000, 240}, 0.3f).SetEase(platform::Ease::Linear).OnComplete(open).BindTo(*frame);
  } else {
    platform::Tweens::DelayedCall(0.3f, open).BindTo(*this);
  }
}

// Takes one of three ways to pay, so the experience isn't granted twice: icons at the reward
// point, a direct AddExp without the effect manager, or a fly-in without a reward point.
void PoliceRewardHandler::GetReward() {
  const int32_t exp = Formula::getKilledPoliceExp();
  if (valueText) valueText->SetText(platform::TextFormat::ToText(exp));
  if (platform::SceneObject* point = rewardPoint.get()) {
    // The icons hang under the reward point; the effect manager pays when the first lands.
    if (VisualEffectManager* fx = VisualEffectManager::Required())
      fx->BigExpMoreReward(point->transform().position(), exp, 8, *point);
    else
      GameData::AddExp(exp);
  } else {
    ScreenFlyIns::Exp(platform::Vec3{}, exp, 8);
  }
  platform::Tweens::DelayedCall(1.0f, [this] { CloseButton(); }).BindTo(*this);
}

void PoliceRewardHandler::CloseButton() {
  if (group) group->SetActive(false);
}

}  // namespace game
