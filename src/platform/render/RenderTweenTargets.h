#pragma once
// The renderers' tween targets: a sprite's colour and its alpha. The Tweens
// forms for renderers (Tint and Fade of a sprite, TintMaterial, FadeMaterial)
// are defined with them.
#include "platform/tweens/TweenTarget.h"

namespace platform {

struct RenderTweenTargets {
  static const TweenTarget spriteColor;  // SpriteRenderer::color
  static const TweenTarget spriteAlpha;  // its alpha, the rest kept
};

}  // namespace platform
