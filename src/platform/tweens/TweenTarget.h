#pragma once
// How a tween reads and writes a component the tween library does not know
// (widgets, renderers). The library of that component defines its pairs
// beside the component, so the tweens sit below ui and render. A value is a
// Vec4 holding the tweened numbers from x on (a position in x, y, z; an alpha
// or fill in x; a colour in x, y, z, w).
#include <cstdint>

#include "platform/base/Vec4.h"

namespace platform {

class Object;

struct TweenTarget {
  Vec4 (*read)(Object& target);
  void (*write)(Object& target, const Vec4& value);
};

// Which numbers a tween writes: all, x and y (z kept), or one axis 0..2.
enum class TweenAxes : int8_t { All = -1, XY = -2, X = 0, Y = 1, Z = 2 };

}  // namespace platform
