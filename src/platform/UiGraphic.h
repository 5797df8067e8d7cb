#pragma once
// Base of the UI elements that show something (Image, TextureImage, Label):
// a colour and the pointer-target switch that makes the element catch
// pointer events.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/IColorTarget.h"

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
