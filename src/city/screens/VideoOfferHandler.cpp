/*
 * Runs a pop-up offer that pays diamonds, special points or coins for watching an ad. StartButton
 * draws the kind and amount, then plays a chain of tweens that ends by showing the reward and
 * close buttons. VideoButton starts the ad, and GetReward pays from its callback. The drawn kind
 * and amount stay in rewardType and rewardValue, so the player is paid the amount that was counted
 * up on screen.
 */
#include "city/screens/VideoOfferHandler.h"

#include <cmath>

#include "app/AnalyticsManager.h"
#include "app/CombineAdsManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/ScreenFlyIns.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "rules/Formula.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Depends on rewardType, so StartButton must set that first. At level 7 special points come out as
// 7 to 11; diamonds are 2 or 3.
int32_t VideoOfferHandler::getRewardValue() const {
  // Random.IntRange excludes its top.
  switch (rewardType) {
    case RewardType::SpecialPoint: return platform::Random::IntRange(GameData::level(), GameData::level() + 5);
    case RewardType::Diamond: return platform::Random::IntRange(2, 4);
    case RewardType::Coin: return Formula::getVideoOfferCoin();
  }
  return 1;
}

void VideoOfferHandler::StartButton() {
  // Tweens left from an earlier showing are killed before the parts are reset, otherwise they
  // would go on writing over the starting state set below.
  Show(imageEffect, false);
  if (imageEffect) platform::Tweens::KillTarget(*imageEffect);
  if (frame) platform::Tweens::KillTarget(*frame);
  if (itemIcon) platform::Tweens::KillTarget(itemIcon->object());
  if (itemValueText) platform::Tweens::KillTarget(*itemValueText);
  if (rewardButton) platform::Tweens::KillTarget(*rewardButton);
  Show(group, true);
  // Zero width at full height, so the resize to 2000 opens the frame sideways.
  if (frame) frame->SetSizeDelta({0, 400});
  if (itemIcon) itemIcon->object().SetActive(false);
  if (itemValueText) itemValueText->SetText("");
  Show(rewardButton, false);
  Show(closeButton, false);

  // Twelve equal outcomes, 0 to 11: three give diamonds, two give special points and seven give
  // coins. Until the tutorial index passes 13, those two also give coins.
  const int32_t r = platform::Random::IntRange(0, 12);
  if (r <= 2)
    rewardType = RewardType::Diamond;
  else if (r <= 4)
    rewardType = GameData::localTutorialIndex() > 13 ? RewardType::SpecialPoint : RewardType::Coin;
  else
    rewardType = RewardType::Coin;
  rewardValue = getRewardValue();
  // The enum value is the index into rewardImages, so the sprites must keep the enum's order. With
  // too short a list the icon keeps its previous sprite.
  const auto image = static_cast<size_t>(rewardType);
  if (itemIcon && image < rewardImages.size()) itemIcon->SetSprite(rewardImages[image]);

  const std::string prefix = rewardType == RewardType::Coin ? "$ " : "x ";
  // The steps are written last to first because each lambda holds a copy of the one that follows
  // it. They run as frame, punch, count, buttons, about 0.8 seconds before the buttons appear.
  auto buttons = [this] {
    Show(rewardButton, true);
    Show(closeButton, true);
    if (rewardButton) {
      rewardButton->transform().SetLocalScale({1, 1, 1});
      platform::Tweens::Scale(rewardButton->transform(), 1.0f, 0.2f).SetEase(platform::Ease::Punch).BindTo(*rewardButton);
    }
  };
  auto count = [this, prefix, buttons] {
    if (imageEffect) {
      platform::SceneObject* glow = imageEffect.get();
      glow->SetActive(true);
      glow->transform().SetLocalEulerAngles({0, 0, 0});
      platform::Tweens::Value(0.0f, 360.0f, 10.0f, [glow](float v) { glow->transform().SetLocalEulerAngles({0, 0, v}); })
          .SetEase(platform::Ease::Linear)
          .SetLoops(platform::Tween::kEndless)
          .BindTo(*glow);
    }
    // Without a text the tween is bound to this handler instead, so its completion still brings up
    // the buttons.
    platform::Component* host = itemValueText ? static_cast<platform::Component*>(itemValueText.get()) : this;
    platform::Tweens::Value(0.0f, static_cast<float>(rewardValue), 0.2f,
                            [this, prefix](float v) {
                              // Rounding up shows 1 as soon as the count leaves zero: for a reward
                              // of 3, 0.4 reads 1 and 2.1 already reads 3.
                              if (itemValueText)
                                itemValueText->SetText(prefix + platform::TextFormat::ToText(
                                                                    static_cast<int32_t>(std::ceil(v))));
                            })
        .SetEase(platform::Ease::Linear)
        .OnComplete(buttons)
        .BindTo(*host);
  };
  auto punch = [this, count] {
    // A missing icon skips only its own animation; the chain goes on.
    if (!itemIcon) {
      count();
      return;
    }
    itemIcon->object().SetActive(true);
    itemIcon->object().transform().SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(itemIcon->object().transform(), 1.0f, 0.3f)
        .SetEase(platform::Ease::Punch)
        .OnComplete(count)
        .BindTo(itemIcon->object());
  };
  if (frame) {
    platform::Tweens::Resize(*frame, {2000, 400}, 0.3f).SetEase(platform::Ease::Linear).OnComplete(punch).BindTo(*frame);
  } else {
    // Keeps the 0.3 seconds the frame would have taken.
    platform::Tweens::DelayedCall(0.3f, punch).BindTo(*this);
  }
}

void VideoOfferHandler::VideoButton() {
  auto* ads = CombineAdsManager::instance.get();
  if (!ads || !ads->IsAdsAvailable()) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughAds();
    return;
  }
  SoundHandler::SmallSuccessSound();
  // The callback reads the reward members when it runs, not when the ad starts.
  ads->ShowAdsAndGetReward([this] { GetReward(); });
}

void VideoOfferHandler::GetReward() {
  CloseButton();
  const platform::Vec3 from = rewardButton ? rewardButton->transform().position() : platform::Vec3{};
  switch (rewardType) {
    case RewardType::SpecialPoint:
      ScreenFlyIns::SpecialPoint(true, from, rewardValue);
      AnalyticsManager::UserVideoOfferDataEvent(UserVideoOfferDataEventType::Chip);
      break;
    case RewardType::Diamond:
      ScreenFlyIns::Diamond(true, from, rewardValue);
      AnalyticsManager::UserVideoOfferDataEvent(UserVideoOfferDataEventType::Diamond);
      break;
    case RewardType::Coin:
      // Coins are added to GameData here; for the other two kinds the amount goes only to the
      // fly-in call.
      GameData::AddCoin(static_cast<int64_t>(rewardValue));
      ScreenFlyIns::ShopCoin(false, from, rewardValue);
      AnalyticsManager::UserVideoOfferDataEvent(UserVideoOfferDataEventType::Coin);
      break;
  }
  // The offer is paid once.
  rewardValue = 0;
}

void VideoOfferHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  Show(group, false);
  Show(imageEffect, false);
  // The glow's spin loops endlessly, so it has to be killed explicitly.
  if (imageEffect) platform::Tweens::KillTarget(*imageEffect);
}

}  // namespace game
