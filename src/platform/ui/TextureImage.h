#pragma once
// A UI element showing a whole texture (a camera's picture, a photo) with a
// UV rectangle.
#include <memory>

#include "platform/base/Rect.h"
#include "platform/core/Resources.h"
#include "platform/ui/UiGraphic.h"

namespace platform {

class TextureImage : public UiGraphic {
 public:
  std::shared_ptr<Texture> texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  Rect uvRect{0, 0, 1, 1};

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace platform
