/*
 * Keeps the text within its limit, mirrors it to the label and announces changes. Typing goes
 * through SetText, so it obeys the same limit.
 */
#include "platform/ui/TextInput.h"

namespace platform {

std::string TextInput::Cut(std::string text) const {
  if (characterLimit_ <= 0) return text;
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A code point starts at every byte that is not a continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // With limit 2, "aéb" stops at byte 3, where b starts, keeping both bytes of é.
      if (count == characterLimit_) {
        text.resize(i);
        break;
      }
      ++count;
    }
  }
  return text;
}

void TextInput::Show() {
  if (Label* l = textComponent.get()) l->SetText(text_);
}

void TextInput::SetText(std::string text) {
  std::string cut = Cut(std::move(text));
  if (cut == text_) return;
  text_ = std::move(cut);
  Show();
  onValueChanged.Raise(text_);
}

void TextInput::SetTextWithoutNotify(std::string text) {
  text_ = Cut(std::move(text));
  Show();
}

void TextInput::SetCharacterLimit(int32_t limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Cuts the present text again; listeners hear of it only if it got shorter.
  SetText(text_);
}

void TextInput::Type(const std::string& more) {
  if (!interactable) return;
  // EndEdit announces only a focused field, so typing focuses it too.
  focused_ = true;
  SetText(text_ + more);
}

void TextInput::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Raise(text_);
}

}  // namespace platform
