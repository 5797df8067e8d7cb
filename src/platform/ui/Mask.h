#pragma once
// Clips its subtree to its own rectangle: pointer hits outside it do not
// reach the elements below it, and Shows() tells whether a screen point of a
// child is visible.
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace platform {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  // True when no enabled Mask on `c`'s object or its ancestors clips the point.
  static bool Shows(const Component& c, Vec2 screen);
};

}  // namespace platform
