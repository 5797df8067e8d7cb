/*
 * Counts a label's number from a start to an end value with a linear tween, then runs a stored
 * one-shot action. The CountTo forms store the prefix and suffix first, take the start value from
 * the caller or by parsing the label, and hand both ends to Run. Each tween step goes through
 * SetText, which joins prefix, truncated number and suffix, so targetText must be set before a
 * step can show anything.
 */
#include "fx/TextCounter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace game {

namespace {

// Clamps before the cast, because converting NaN or an out-of-range float to an integer is
// undefined in C++. 3.9 gives 3, -3.9 gives -3 and 3e9 gives 2147483647.
int32_t TruncateToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

void TextCounter::OnCreate() {
  if (!targetText) targetText = object().Get<platform::Label>();
}

float TextCounter::ReadShownValue() const {
  platform::Label* label = targetText.get();
  std::string_view text = label ? std::string_view(label->text()) : std::string_view();
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // One sign at most: from_chars takes a '-' but no '+'.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects an empty text, "+-5", "12a" and numbers beyond 64 bits; "$12", left by an earlier run
  // with a prefix, throws too.
  if (text.empty() || (plus && text.front() == '-') || ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("TextCounter: '" + (label ? label->text() : std::string()) +
                                "' is not a whole number");
  return static_cast<float>(value);
}

void TextCounter::CountTo(float to, float time) { CountTo(to, std::string(), std::string(), time); }

void TextCounter::CountTo(float to, std::string front, std::string back, float time) {
  s_front = std::move(front);
  s_back = std::move(back);
  Run(ReadShownValue(), to, time);
}

void TextCounter::CountTo(float to, float from, float time) { CountTo(to, from, std::string(), std::string(), time); }

void TextCounter::CountTo(float to, float from, std::string front, std::string back, float time) {
  s_front = std::move(front);
  s_back = std::move(back);
  Run(from, to, time);
}

void TextCounter::Run(float from, float to, float time) {
  platform::Ref<TextCounter> self(this);
  platform::Tweens::Value(from, to, time,
                          [self](float v) {
                            if (TextCounter* c = self.get()) c->SetText(v);
                          })
      .SetEase(platform::Ease::Linear)
      .BindTo(object())
      .OnComplete([self] {
        TextCounter* c = self.get();
        if (!c || !c->callBack) return;
        // Runs a copy, since the action may replace callBack or destroy this component while it
        // runs; hence the second look at self afterwards.
        auto action = c->callBack;
        action();
        if ((c = self.get())) c->callBack = nullptr;
      });
}

void TextCounter::SetText(float value) {
  if (platform::Label* label = targetText.get())
    label->SetText(s_front + std::to_string(TruncateToInt(value)) + s_back);
}

}  // namespace game
