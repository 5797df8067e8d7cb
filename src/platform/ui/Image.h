#pragma once
// A UI picture: sprite, colour, and the fill (amount 0..1, method, origin)
// that bars and rings use. Nothing is drawn; the state is what a player sees.
#include <cstdint>
#include <memory>

#include "platform/core/Resources.h"
#include "platform/ui/UiGraphic.h"

namespace platform {

enum class ImageType : uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public UiGraphic {
 public:
  std::shared_ptr<Sprite> sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int32_t fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Sizes the element's UiRect to the sprite's pixel size (no sprite: nothing).
  void SetNativeSize();

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace platform
