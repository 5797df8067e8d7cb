#pragma once
// A number text that counts from one value to another over a time, then runs
// a stored one-shot action. Values are written truncated toward zero,
// between a prefix and a suffix.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace game {

class TextCounter : public platform::Component {
 public:
  platform::Ref<platform::Label> targetText;
  std::string s_front;
  std::string s_back;
  std::function<void()> callBack;

  void OnCreate() override;

  // The forms without `from` start at the number the text shows, which must
  // be a plain integer (std::invalid_argument otherwise; nothing starts).
  void CountTo(float to, float time);
  void CountTo(float to, std::string front, std::string back, float time);
  void CountTo(float to, float from, float time);
  void CountTo(float to, float from, std::string front, std::string back, float time);
  void SetCallBack(std::function<void()> action) { callBack = std::move(action); }
  void SetText(float value);

 private:
  float ReadShownValue() const;
  void Run(float from, float to, float time);
};

}  // namespace game
