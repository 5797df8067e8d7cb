/*
 * Plays the defeat screen as a chain of tweens, each step started by the completion of the one
 * before. BattleManager's callbacks enter through Open, which grows the frame, shrinks the title
 * into place and calls AfterTitle. From there a normal defeat runs Countdown and respawns by
 * itself, while boss and capture defeats stop at ShowOffer and wait for a button. The buttons are
 * already chosen in Open, before the group holding them is shown. The tween and battle callbacks
 * test a Ref before touching the screen or its labels.
 */
#include "city/screens/DeadAnimationHandler.h"

#include <cmath>
#include <string>

#include "app/CombineAdsManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/BattleManager.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Random.h"
#include "platform/device/Clock.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"
#include "tables/ConsumeItemType.h"

namespace game {

namespace {

// Returns a reference, so the fallback has to be a static string that outlives the call; find is
// used so that a lookup does not add an entry to the map.
const std::string& DefeatTitle() {
  static const std::string empty;
  auto it = GameLanguageManager::languageMap.find(2007);
  return it == GameLanguageManager::languageMap.end() ? empty : it->second;
}

}  // namespace

void DeadAnimationHandler::OnStart() {
  BattleManager* battle = BattleManager::instance.get();
  // Without a battle director at start nothing is hooked, and the screen opens only if its Start
  // methods are called directly.
  if (!battle) return;
  const platform::Ref<DeadAnimationHandler> self(this);
  battle->onDefeat = [self] { if (self) self->StartAnimation(); };
  battle->onBossDefeat = [self] { if (self) self->StartBossAnimation(); };
  battle->onCaptureDefeat = [self] { if (self) self->StartCapturePvpAnimation(); };
  battle->onCloseDefeat = [self] { if (self) self->DisableAnimation(); };
}

void DeadAnimationHandler::SetFrameHeight(float h) {
  if (!frame) return;
  if (auto* r = frame->object().Get<platform::UiRect>()) r->SetHeight(h);
}

void DeadAnimationHandler::StartAnimation() { Open(Variant::Normal); }
void DeadAnimationHandler::StartBossAnimation() { Open(Variant::Boss); }
void DeadAnimationHandler::StartCapturePvpAnimation() { Open(Variant::Capture); }

// Shared entry of all three defeats. It first puts the widgets back to their starting state, since
// an earlier run may have left them faded, collapsed or shown.
void DeadAnimationHandler::Open(Variant v) {
  SoundHandler::StopBackgroundMusic();
  SoundHandler::LoseSound();
  if (group) group->SetActive(true);
  Show(block.get(), true);
  if (respwaningGroup) respwaningGroup->SetActive(false);
  if (v != Variant::Normal) {
    // The potion count is written here for both offers, as ChooseCaptureButtons sets only the
    // buttons.
    if (heartText)
      heartText->SetText("x " + std::to_string(GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion)));
    if (v == Variant::Boss)
      RefreshRespwaningButton();
    else
      ChooseCaptureButtons();
  }
  // Countdown fades this group to 0 at its end, so without the reset the next defeat would be
  // invisible.
  if (canvasGroup) canvasGroup->SetAlpha(1);
  SetFrameHeight(0);
  Show(frame.get(), true);
  Show(titleText.get(), false);
  Show(supTitleText.get(), false);
  if (deadGroup) deadGroup->SetActive(true);
  const platform::Ref<DeadAnimationHandler> self(this);
  // Nominal timing: the frame opens in 0.5 s, the title waits 0.3 s and shrinks in 0.15 s, so
  // AfterTitle comes about 0.95 s after the defeat.
  platform::Tweens::Value(0.0f, 150.0f, 0.5f, [self](float h) { if (self) self->SetFrameHeight(h); })
      .OnComplete([self, v] {
        if (!self) return;
        if (self->titleText) {
          self->titleText->SetText(DefeatTitle());
          self->titleText->fontSize = 200;
        }
        const platform::Ref<platform::Label> title = self->titleText;
        platform::Tweens::Value(200.0f, 25.0f, 0.15f,
                                [title](float s) {
                                  if (!title) return;
                                  // The title is switched on by the tween's own step, so it first
                                  // appears at the large size and not before the shrink begins.
                                  title->object().SetActive(true);
                                  title->fontSize = static_cast<int32_t>(std::floor(s));
                                })
            .SetDelay(0.3f)
            .OnComplete([self, v] { if (self) self->AfterTitle(v); })
            .BindTo(self->object());
      })
      .BindTo(object());
}

void DeadAnimationHandler::AfterTitle(Variant v) {
  // Only the normal defeat goes on by itself; the others end their chain with the offer.
  if (v != Variant::Normal) {
    ShowOffer();
    return;
  }
  if (supTitleText) {
    // The label is cleared so that the last number of an earlier countdown does not show while it
    // shrinks in.
    supTitleText->SetText("");
    supTitleText->fontSize = 200;
  }
  const platform::Ref<platform::Label> sup = supTitleText;
  const platform::Ref<DeadAnimationHandler> self(this);
  platform::Tweens::Value(200.0f, 22.0f, 0.15f,
                          [sup](float s) {
                            if (!sup) return;
                            sup->object().SetActive(true);
                            sup->fontSize = static_cast<int32_t>(std::floor(s));
                          })
      .SetDelay(0.3f)
      .OnComplete([self] { if (self) self->Countdown(); })
      .BindTo(object());
}

void DeadAnimationHandler::Countdown() {
  const platform::Ref<platform::Label> sup = supTitleText;
  const platform::Ref<DeadAnimationHandler> self(this);
  // Rounding up turns the falling value into whole numbers: 2.4 shows 3, 1.6 shows 2, and 1
  // appears when the value reaches 1. That 1 then stays up while the closing steps below wait.
  platform::Tweens::Value(3.0f, 1.0f, 3.0f,
                          [sup](float v) {
                            if (sup) sup->SetText(std::to_string(static_cast<int32_t>(std::ceil(v))));
                          })
      .OnComplete([self] {
        if (!self) return;
        // The fade runs from 0.8 to 1.1 s and the frame closes from 1.0 to 1.3 s, so the text is
        // gone before the player is respawned.
        if (self->canvasGroup)
          platform::Tweens::Fade(*self->canvasGroup, 0.0f, 0.3f).SetDelay(0.8f).BindTo(self->object());
        platform::Tweens::Value(150.0f, 0.0f, 0.3f, [self](float h) { if (self) self->SetFrameHeight(h); })
            .SetDelay(1.0f)
            .OnComplete([self] {
              if (!self) return;
              // The respawn comes first and the screen is then taken down, with the city music
              // replacing what Open stopped.
              if (BattleManager* battle = BattleManager::instance.get()) battle->RandomAutoRespwaning();
              if (self->deadGroup) self->deadGroup->SetActive(false);
              if (self->group) self->group->SetActive(false);
              Show(self->block.get(), false);
              SoundHandler::CityBackgroundMusic();
            })
            .BindTo(self->object());
      })
      .BindTo(object());
}

void DeadAnimationHandler::ShowOffer() {
  const BattleManager* battle = BattleManager::instance.get();
  // The price is read when the offer appears and kept in diamondCost; without a director it is 0.
  diamondCost = battle ? battle->getRespwaningDiamondCost() : 0;
  if (diamondCostText) diamondCostText->SetText(std::to_string(diamondCost));
  if (!respwaningGroup) return;
  // Scaled to zero before it is activated, so the group does not flash at full size before
  // growing.
  respwaningGroup->transform().SetLocalScale({0, 0, 0});
  respwaningGroup->SetActive(true);
  Show(block.get(), false);
  platform::Tweens::Scale(respwaningGroup->transform(), 1.0f, 1.0f)
      .SetEase(platform::Ease::OutElastic)
      .BindTo(*respwaningGroup);
}

// Exactly one of the three buttons ends up shown. A potion in stock wins over the others and skips
// the random draw.
void DeadAnimationHandler::RefreshRespwaningButton() {
  if (heartText)
    heartText->SetText("x " + std::to_string(GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion)));
  if (GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion) >= 1) {
    Show(freeButton.get(), true);
    Show(diamondButton.get(), false);
    Show(videoButton.get(), false);
    return;
  }
  // A fixed re-seed from the clock's milliseconds, as the offer always drew.
  platform::Random::Seed(platform::Clock::Now().Millisecond());
  const float draw = platform::Random::FloatRange(0.0f, 100.0f);
  CombineAdsManager* ads = CombineAdsManager::instance.get();
  // With a video ready, a draw from 0 to 100 below 20 offers it, about one time in five: 12.5
  // gives the video, 63 gives diamonds. Without an ads manager it is always diamonds.
  const bool video = ads && ads->IsAdsAvailable() && draw < 20.0f;
  Show(freeButton.get(), false);
  Show(videoButton.get(), video);
  Show(diamondButton.get(), !video);
}

// Capture fights use a potion if there is one and diamonds otherwise; the video is not offered, so
// no draw is needed.
void DeadAnimationHandler::ChooseCaptureButtons() {
  const bool potion = GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion) >= 1;
  Show(freeButton.get(), potion);
  Show(diamondButton.get(), !potion);
  Show(videoButton.get(), false);
}

void DeadAnimationHandler::DisableAnimation() {
  if (group) group->SetActive(false);
  Show(block.get(), false);
  if (deadGroup) deadGroup->SetActive(false);
  if (respwaningGroup) respwaningGroup->SetActive(false);
}

void DeadAnimationHandler::RespwaningButtonByVideo() {
  CombineAdsManager* ads = CombineAdsManager::instance.get();
  if (ads && ads->IsAdsAvailable()) {
    // The director is looked up again when the reward arrives, because it may have changed or gone
    // while the video played.
    ads->ShowAdsAndGetReward([] {
      if (BattleManager* battle = BattleManager::instance.get()) battle->RespwaningAction();
    });
    return;
  }
  if (PopupMessageHandler* popup = PopupMessageHandler::instance.get()) popup->PopupNotEnoughAds();
  // With still no video available, this swaps the button for diamonds, or for the free one if a
  // potion is now in stock.
  RefreshRespwaningButton();
}

}  // namespace game
