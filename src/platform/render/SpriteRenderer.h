#pragma once
// A flat sprite in the scene, sized by the sprite's pixels at 100 pixels a
// unit and tinted by its colour.
#include <memory>

#include "platform/core/Resources.h"
#include "platform/render/Renderer.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  std::shared_ptr<Sprite> sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX = false, flipY = false;

  Bounds localBounds() const override;
  Color drawColor() const override;
  bool drawable() const override { return sprite_ != nullptr; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
};

}  // namespace platform
