#pragma once
// A UI text: the UTF-8 text as shown, colour, font size, alignment and font.
#include <cstdint>
#include <string>

#include "platform/ui/UiGraphic.h"

namespace platform {

enum class TextAlign : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Label : public UiGraphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int32_t fontSize = 24;
  TextAlign alignment = TextAlign::UpperLeft;
  std::string fontName = "Default";

 private:
  std::string text_;
};

}  // namespace platform
