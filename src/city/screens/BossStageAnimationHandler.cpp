/*
 * Plays the boss banner as a chain of tweens in which the completion of one step starts the next:
 * bar opens, title drops in, flames and name follow, bar closes, battle resumes. With its delays
 * the chain takes 0.8 + 0.45 + 0.45 + 1.3 = 3 seconds. The callbacks are defined last step first,
 * because each earlier one captures its successor.
 */
#include "city/screens/BossStageAnimationHandler.h"

#include "city/world/BattleManager.h"
#include "city/world/SmoothCamera.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/tweens/Tweens.h"

namespace game {

void BossStageAnimationHandler::SetFrameHeight(float h) {
  if (frame) frame->SetSizeDelta({frame->sizeDelta().x, h});
}

// The text shows at size 200 and shrinks to its size in 0.15 s after 0.3 s.
void BossStageAnimationHandler::DropIn(platform::Label* text, float to, std::function<void()> then) {
  // The callback outlives this call, so it holds a Ref and tests it on each step. With a null
  // label the tween still runs and calls then, which keeps the chain going.
  const platform::Ref<platform::Label> ref(text);
  if (text) text->fontSize = 200;
  platform::Tweens::Value(200.0f, to, 0.15f,
                          [ref](float v) {
                            if (!ref) return;
                            ref->object().SetActive(true);
                            ref->fontSize = static_cast<int32_t>(v);
                          })
      .SetDelay(0.3f)
      .OnComplete(std::move(then))
      .BindTo(object());
}

void BossStageAnimationHandler::StartAnimation(const std::string& name) {
  if (fireEffect) fireEffect->SetActive(false);
  if (canvasGroup) canvasGroup->SetAlpha(1);
  SetFrameHeight(0);
  if (frame) frame->object().SetActive(true);
  for (auto* text : {bossStageText.get(), bossNameText.get()}) {
    if (!text) continue;
    // Emptied and hidden before the group is shown, so the previous boss's name cannot flash up;
    // DropIn activates the labels again.
    text->SetText("");
    text->object().SetActive(false);
  }
  if (group) group->SetActive(true);
  const platform::Ref<BossStageAnimationHandler> self(this);
  // Last link of the chain, and the one place here that tells the battle the banner is over.
  auto close = [self] {
    if (!self) return;
    if (self->group) self->group->SetActive(false);
    if (BattleManager* battle = BattleManager::instance.get()) battle->EndBossBattleAnimation();
    SoundHandler::BossStageBackgroundMusic();
    if (self->fireEffect) self->fireEffect->SetActive(false);
  };
  auto name4 = [self, close] {
    if (!self) return;
    if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->BrokenShakeCamera();
    SoundHandler::Play("TalentFire", 1.5f);
    platform::Tweens::Value(150.0f, 0.0f, 0.3f,
                            [self](float v) {
                              if (self) self->SetFrameHeight(v);
                            })
        .SetDelay(1.0f)
        .OnComplete(close)
        .BindTo(self->object());
    // The fade runs from 0.8 to 1.1 s and the bar closes from 1.0 to 1.3 s, so the banner is
    // already invisible when its height reaches 0.
    if (self->canvasGroup) platform::Tweens::Fade(*self->canvasGroup, 0.0f, 0.3f).SetDelay(0.8f).BindTo(self->object());
  };
  auto flames = [self, name, name4] {
    if (!self) return;
    if (self->fireEffect) self->fireEffect->SetActive(true);
    if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->BrokenShakeCamera();
    SoundHandler::Play("TalentFire", 1.5f);
    std::string shown;
    if (const BattleManager* battle = BattleManager::instance.get()) {
      // In a mode other than these two the name stays empty, but its drop-in still runs because
      // name4 hangs on it.
      if (battle->gameMode == GameModeStatus::Normal_SinglePlayer) shown = name;
      else if (battle->gameMode == GameModeStatus::CaptureMap_PvpEmemy) shown = GameText::LangMap(1091);
    } else {
      shown = name;
    }
    if (self->bossNameText) self->bossNameText->SetText(shown);
    self->DropIn(self->bossNameText.get(), 24.0f, name4);
  };
  // OutElastic overshoots, so the bar briefly grows past 150 before it settles there.
  platform::Tweens::Value(0.0f, 150.0f, 0.8f,
                          [self](float v) {
                            if (self) self->SetFrameHeight(v);
                          })
      .SetEase(platform::Ease::OutElastic)
      .OnComplete([self, flames] {
        if (!self) return;
        if (self->bossStageText) self->bossStageText->SetText(GameText::LangMap(2006));
        self->DropIn(self->bossStageText.get(), 32.0f, flames);
      })
      .BindTo(object());
}

}  // namespace game
