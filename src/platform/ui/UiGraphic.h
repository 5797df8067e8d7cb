#pragma once
// Base of the UI elements that show something (Image, TextureImage, Label):
// a colour and the pointer-target switch that makes the element catch
// pointer events.
#include "platform/base/Color.h"
#include "platform/base/IColorTarget.h"
#include "platform/core/Component.h"

namespace platform {

class UiGraphic : public Component, public IColorTarget {
 public:
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  bool pointerTarget = true;

 private:
  Color color_ = Color::white();
};

}  // namespace platform
