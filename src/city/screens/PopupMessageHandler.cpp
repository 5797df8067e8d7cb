/*
 * Drives two separate popups: a box with buttons and a stored callback, and a short message that
 * closes itself. The ActionMessage overloads all go through OpenBox, and the box's answer comes
 * back through ActionMessageCallBack. PopupMiniMessage needs no answer and runs as a tween chain
 * on the frame and canvas group. The box keeps one callback at a time, so opening it again
 * replaces the earlier question.
 */
#include "city/screens/PopupMessageHandler.h"

#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/device/StorePage.h"
#include "platform/tweens/Tweens.h"

namespace game {

namespace {

// The HUD's currency icon of a price kind; an unknown kind keeps the slot's icon.
void SetValueIcon(platform::Image* icon, PopupMessageHandler::ValueType type) {
  if (!icon) return;
  using VT = PopupMessageHandler::ValueType;
  switch (type) {
    case VT::Coin: icon->SetSprite(InterfaceManager::getCoinSprite()); break;
    case VT::Diamond: icon->SetSprite(InterfaceManager::getDiamondSprite()); break;
    case VT::SpecialPoint: icon->SetSprite(InterfaceManager::getSpecialPointSprite()); break;
  }
}

}  // namespace

// Shows either confirm and cancel or the close button alone. Without a box the sound still plays,
// but nothing opens and the action is dropped.
void PopupMessageHandler::OpenBox(const std::string& content, std::function<void()> action, bool twoButtons) {
  SoundHandler::PopupMessageSound();
  if (!actionMessage) return;
  auto& box = *actionMessage;
  if (box.contant) box.contant->SetText(content);
  box.action = std::move(action);
  if (box.confirmButton) box.confirmButton->object().SetActive(twoButtons);
  if (box.cancelButton) box.cancelButton->object().SetActive(twoButtons);
  if (box.closeButton) box.closeButton->object().SetActive(!twoButtons);
  box.object().SetActive(true);
  if (box.group) {
    // A punch from an earlier opening is stopped and the scale put back to 1, so reopening quickly
    // doesn't add one punch to another.
    platform::Tweens::KillTarget(*box.group);
    box.group->transform().SetLocalScale({1, 1, 1});
    box.group->SetActive(true);
    platform::Tweens::Scale(box.group->transform(), 0.2f, 0.5f).SetEase(platform::Ease::Punch).BindTo(*box.group);
  }
  // Price icons are hidden at each opening, so those of an earlier question don't show in a box
  // without prices.
  if (box.singleValueImage) box.singleValueImage->object().SetActive(false);
  for (auto& slot : box.valueImage)
    if (slot) slot->object().SetActive(false);
}

void PopupMessageHandler::ActionMessage(const std::string& in_contant, const std::string& in_yesButton,
                                        const std::string& in_noButton, std::function<void()> in_action,
                                        const std::vector<ValueType>& in_types,
                                        const std::vector<std::string>& in_values) {
  // Must come before the icons are set up, because OpenBox hides them all.
  ActionMessage(in_contant, in_yesButton, in_noButton, std::move(in_action));
  if (!actionMessage) return;
  auto& box = *actionMessage;
  // Amounts beyond the given texts show nothing rather than reading past them.
  auto valueAt = [&](size_t j) { return j < in_values.size() ? in_values[j] : std::string(); };
  // One price uses the single icon and text, and the row stays hidden as OpenBox left it. Two
  // prices fill slots 0 and 1 of the row instead.
  if (in_types.size() == 1) {
    if (box.singleValueImage) box.singleValueImage->object().SetActive(true);
    if (box.singleValueText) box.singleValueText->SetText(valueAt(0));
    SetValueIcon(box.singleValueImage.get(), in_types[0]);
    return;
  }
  // Runs over the slots, not the types, so prices beyond the row's length aren't shown: three
  // types with two slots show the first two.
  for (size_t j = 0; j < box.valueImage.size(); ++j) {
    auto* slot = box.valueImage[j].get();
    if (!slot) continue;
    if (j < in_types.size()) {
      slot->object().SetActive(true);
      if (j < box.valueText.size() && box.valueText[j]) box.valueText[j]->SetText(valueAt(j));
      SetValueIcon(slot, in_types[j]);
    } else {
      slot->object().SetActive(false);
    }
  }
}

void PopupMessageHandler::ActionMessage(const std::string& in_contant, const std::string& in_yesButton,
                                        const std::string& in_noButton, std::function<void()> in_action) {
  if (actionMessage) {
    if (actionMessage->confirmText) actionMessage->confirmText->SetText(in_yesButton);
    if (actionMessage->cancelText) actionMessage->cancelText->SetText(in_noButton);
  }
  OpenBox(in_contant, std::move(in_action), true);
}

void PopupMessageHandler::ActionMessage(const std::string& in_contant, std::function<void()> in_action) {
  OpenBox(in_contant, std::move(in_action), false);
}

// Runs the stored action only for true; either answer then closes the box. An empty std::function
// would throw when called, hence the test.
void PopupMessageHandler::ActionMessageCallBack(bool in_bool) {
  SoundHandler::SelectButtonSound();
  if (!actionMessage) return;
  if (in_bool && actionMessage->action) {
    auto action = actionMessage->action;  // the callback may open the box again
    action();
  }
  actionMessage->object().SetActive(false);
  if (actionMessage->group) actionMessage->group->SetActive(false);
}

// The width stays at 2000; only the height is animated.
void PopupMessageHandler::SetFrameHeight(float h) {
  if (frame) frame->SetSizeDelta({2000, h});
}

void PopupMessageHandler::PopupMiniMessage(const std::string& in_text) {
  SoundHandler::PopupMessageSound();
  if (canvasGroup) canvasGroup->SetAlpha(0);
  SetFrameHeight(0);
  if (miniGroup) miniGroup->SetActive(true);
  // Stops the tweens of a message still showing; otherwise its late steps would fade out or hide
  // the new one.
  if (frame) platform::Tweens::KillTarget(frame->object());
  if (canvasGroup) platform::Tweens::KillTarget(canvasGroup->object());
  if (!frame) return;
  const platform::Ref<PopupMessageHandler> self(this);
  platform::Tweens::Value(0.0f, 100.0f, 0.2f,
                          [self](float v) {
                            if (self) self->SetFrameHeight(v);
                          })
      .SetEase(platform::Ease::Linear)
      .OnComplete([self, in_text] {
        if (!self) return;
        // Set while alpha is still 0, so the previous message's text isn't seen as the frame
        // grows.
        if (self->messageText) self->messageText->SetText(in_text);
        auto* group = self->canvasGroup.get();
        if (!group) return;
        platform::Tweens::Fade(*group, 1.0f, 0.3f).BindTo(group->object());
        // Both fades are created at the same moment, so the 1.5 s delay includes the 0.3 s fade-in
        // and the text stays at full alpha for 1.2 s.
        platform::Tweens::Fade(*group, 0.0f, 0.2f)
            .SetDelay(1.5f)
            .OnComplete([self] {
              if (!self || !self->frame) return;
              platform::Tweens::Value(100.0f, 0.0f, 0.1f,
                                      [self](float v) {
                                        if (self) self->SetFrameHeight(v);
                                      })
                  .OnComplete([self] {
                    // The group is switched off only once the height is back to 0, so the frame
                    // doesn't vanish while still open.
                    if (self && self->miniGroup) self->miniGroup->SetActive(false);
                  })
                  .BindTo(self->frame->object());
            })
            .BindTo(group->object());
      })
      .BindTo(frame->object());
}

void PopupMessageHandler::PopupNotEnoughCoin() { PopupMiniMessage(GameText::LangMap(5001)); }
void PopupMessageHandler::PopupNotEnoughDiamond() { PopupMiniMessage(GameText::LangMap(5002)); }
void PopupMessageHandler::PopupNotEnoughAds() { PopupMiniMessage(GameText::LangMap(5003)); }
void PopupMessageHandler::PopupNotEnoughSpecialPoint() { PopupMiniMessage(GameText::LangMap(5004)); }
void PopupMessageHandler::PopupNotEnoughItem() { PopupMiniMessage(GameText::LangMap(5006)); }
void PopupMessageHandler::PopupFloorLimited() { PopupMiniMessage(GameText::LangMap(5007)); }

void PopupMessageHandler::PopupRatingOurAppButton() {
  // Uses the same texts as the notice bar's rating notice; the store page opens only if the player
  // confirms.
  ActionMessage(GameText::LangMap(5039), GameText::LangMap(1043), GameText::LangMap(1045), [] { GoToRateOurApp(); });
}

void PopupMessageHandler::GoToRateOurApp() { platform::StorePage::Open(); }

}  // namespace game
