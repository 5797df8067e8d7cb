#pragma once
// A choice among text options. value is the chosen index; a caption label,
// when set, shows the chosen option's text. Headless, the list is a flag.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace platform {

class Dropdown : public Component {
 public:
  bool interactable = true;
  Event<int32_t> onValueChanged;
  Ref<Label> captionText;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);
  void ClearOptions();
  int32_t value() const { return value_; }
  // Clamped to the options; announces only a real change.
  void SetValue(int32_t v);
  void SetValueWithoutNotify(int32_t v);
  void RefreshShownValue();
  bool expanded() const { return expanded_; }
  void Show() { expanded_ = interactable; }
  void Hide() { expanded_ = false; }

 private:
  int32_t Clamp(int32_t v) const;
  std::vector<std::string> options_;
  int32_t value_ = 0;
  bool expanded_ = false;
};

}  // namespace platform
