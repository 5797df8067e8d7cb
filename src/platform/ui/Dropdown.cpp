/*
 * Keeps the chosen index within the options and shows its text in the caption; of these methods
 * only SetValue raises onValueChanged.
 */
#include "platform/ui/Dropdown.h"

namespace platform {

int32_t Dropdown::Clamp(int32_t v) const {
  // An empty list also gives 0, so RefreshShownValue checks for emptiness before indexing.
  if (options_.empty()) return 0;
  int32_t last = int32_t(options_.size()) - 1;
  return v < 0 ? 0 : (v > last ? last : v);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = Clamp(value_);
  RefreshShownValue();
}

void Dropdown::AddOption(std::string option) {
  options_.push_back(std::move(option));
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int32_t v) {
  int32_t c = Clamp(v);
  expanded_ = false;
  // Compared after clamping: with three options and 2 chosen, SetValue(9) closes the list but
  // raises nothing.
  if (c == value_) return;
  value_ = c;
  RefreshShownValue();
  onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int32_t v) {
  value_ = Clamp(v);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Label* l = captionText.get()) l->SetText(options_.empty() ? std::string() : options_[size_t(value_)]);
}

}  // namespace platform
