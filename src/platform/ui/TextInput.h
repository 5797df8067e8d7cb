#pragma once
// A text field: the text (UTF-8), a character limit counted in code points
// (0 = none), value-changed on every change and end-edit when editing ends.
// A text label, when set, shows the text.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace platform {

class TextInput : public Component {
 public:
  bool interactable = true;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Ref<Label> textComponent;

  const std::string& text() const { return text_; }
  // Cut to the character limit at a code-point boundary.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int32_t characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int32_t limit);
  bool focused() const { return focused_; }
  // The player taps into the field, types, and leaves it.
  void Focus() { focused_ = interactable; }
  void Type(const std::string& more);
  void EndEdit();

 private:
  std::string Cut(std::string text) const;
  void Show();
  std::string text_;
  int32_t characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace platform
