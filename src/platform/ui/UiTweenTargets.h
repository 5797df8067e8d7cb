#pragma once
// The widgets' tween targets: how Tweens reads and writes a rect's anchored
// position and size, an image's fill and a group's alpha. The Tweens forms for
// widgets (MoveAnchored, Resize, Fill, Fade of a group) are defined with them.
#include "platform/tweens/TweenTarget.h"

namespace platform {

struct UiTweenTargets {
  static const TweenTarget anchored;    // UiRect::anchoredPosition3D
  static const TweenTarget size;        // UiRect::sizeDelta
  static const TweenTarget fill;        // Image::fillAmount
  static const TweenTarget groupAlpha;  // UiGroup::alpha
};

}  // namespace platform
