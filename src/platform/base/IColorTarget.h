#pragma once
// A component whose colour the tween service can drive (images, labels; the
// renderers and materials of the rendering layer plug in the same way, or
// through Tweens::TintVia with a getter and a setter).
#include "platform/base/Color.h"

namespace platform {

class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace platform
