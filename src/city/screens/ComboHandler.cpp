/*
 * Counts kills that follow each other quickly and shows the total once the run has ended, not at
 * each kill. From the third kill on, AddCombo restarts a timer; when it runs out, EnableCombo
 * shows the popup, which DisableCombo later hides. The two timers sit on separate objects because
 * KillTarget works by target, so stopping one leaves the other running.
 */
#include "city/screens/ComboHandler.h"

#include <string>

#include "city/screens/InterfaceManager.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"

namespace game {

void ComboHandler::OnCreate() {
  instance = platform::Ref<ComboHandler>(this);
  showTimer = &platform::SceneObject::Create("comboShowTimer");
  hideTimer = &platform::SceneObject::Create("comboHideTimer");
  ResetText();
}

void ComboHandler::AddCombo() {
  const float now = platform::Time::now;
  // A count of 0 means no run is open; a kill at or after the end of the window starts a new run
  // at 1.
  if (comboKillCount != 0 && now < _preComboTime + kWindow) {
    ++comboKillCount;
    _preComboTime = now;
    // A fourth kill cancels the timer set by the third, so the popup reads x 4 once instead of x 3
    // and then x 4.
    platform::Tweens::KillTarget(*showTimer);
    if (comboKillCount >= 3) platform::Tweens::DelayedCall(kWindow, [this] { EnableCombo(); }).BindTo(*showTimer);
    return;
  }
  comboKillCount = 1;
  _preComboTime = now;
}

void ComboHandler::EnableCombo() {
  // Copied because the counter is reset below, while the text is only written after the label's
  // tween.
  const int32_t combo = comboKillCount;
  shownCombo = combo;
  platform::Tweens::KillTarget(*hideTimer);
  DisableCombo();
  comboKillCount = 0;
  // Three kills give frame 0 and style 0, five give frame 2 and style 2, six or more keep frame 2
  // with style 3.
  const char* frameName = combo <= 3 ? "ComboFrame_0" : combo == 4 ? "ComboFrame_1" : "ComboFrame_2";
  const int32_t style = combo <= 3 ? 0 : combo == 4 ? 1 : combo == 5 ? 2 : 3;
  if (comboFrame) comboFrame->SetSprite(InterfaceManager::getOtherIconSprite(frameName));
  // Must run before comboKillText is used below, as it points that at the label of this style.
  setGradientColor(style);
  if (group) group->SetActive(true);
  if (canvasGroup) platform::Tweens::KillTarget(*canvasGroup);
  if (comboFrame) {
    platform::Tweens::KillTarget(comboFrame->object());
    comboFrame->object().transform().SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(comboFrame->object().transform(), 0.2f, 0.5f)
        .SetEase(platform::Ease::Punch)
        .BindTo(comboFrame->object());
  }
  auto show = [this, combo] {
    if (comboKillText) {
      PSEffect(comboKillText->object().transform().position());
      comboKillText->SetText(GameText::LangMap(2056) + " x " + platform::TextFormat::ToText(combo));
    }
    platform::Tweens::DelayedCall(1.0f, [this] { DisableCombo(); }).BindTo(*hideTimer);
  };
  // With no label to animate, show runs at once so that the popup still gets its hide timer.
  if (!comboKillText) {
    show();
    return;
  }
  platform::SceneObject& text = comboKillText->object();
  platform::Tweens::KillTarget(text);
  text.transform().SetLocalScale({1, 1, 1});
  platform::Tweens::Scale(text.transform(), 0.5f, 0.3f).SetEase(platform::Ease::Punch).OnComplete(show).BindTo(text);
}

void ComboHandler::DisableCombo() {
  if (group) group->SetActive(false);
  ResetText();
}

// A style with no entry in texts hides them all and leaves comboKillText as it was.
void ComboHandler::setGradientColor(int32_t in_counter) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) texts[i]->object().SetActive(static_cast<int32_t>(i) == in_counter);
  if (in_counter >= 0 && in_counter < static_cast<int32_t>(texts.size()) && texts[static_cast<size_t>(in_counter)])
    comboKillText = texts[static_cast<size_t>(in_counter)];
}

void ComboHandler::PSEffect(platform::Vec3 in_position) {
  if (!psSmallSuccess) return;
  platform::SceneObject* ps = psSmallSuccess.get();
  ps->transform().SetPosition(in_position);
  ps->SetActive(false);
  // Drops the switch-off still pending from an earlier call, which would end this effect early.
  platform::Tweens::KillTarget(*ps);
  ps->SetActive(true);
  platform::Tweens::DelayedCall(1.0f, [ps] { ps->SetActive(false); }).BindTo(*ps);
}

void ComboHandler::ResetText() {
  for (auto& t : texts)
    if (t) t->SetText("");
}

}  // namespace game
