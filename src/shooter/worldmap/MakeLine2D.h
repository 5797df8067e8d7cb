#pragma once
// One straight segment between two points of a 2D canvas: a rectangle
// turned to the segment, as long as it and `width` thick.
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace game {

class MakeLine2D : public platform::Component {
 public:
  platform::Ref<platform::UiRect> rect;
  platform::Ref<platform::Image> image;

  void OnCreate() override {
    if (!rect) rect = platform::Ref<platform::UiRect>(object().Get<platform::UiRect>());
    if (!image) image = platform::Ref<platform::Image>(object().Get<platform::Image>());
  }
  void MakeLine(platform::Vec2 p1, platform::Vec2 p2, float width);
  void SetColor(platform::Color c);
  // Keeps red, green and blue.
  void SetAlpha(float a);
  // Keeps the length.
  void SetWidth(float w);
};

}  // namespace game
