#pragma once
// Maps a canvas's reference frame to the screen (App::screenWidth/Height).
// ScaleWithScreenSize blends the width and height ratios in log space by
// `match` (0 follows the width, 1 the height); ConstantPixelSize uses
// `scaleFactor` as given.
#include <cstdint>

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace platform {

enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };

class UiScaler : public Component {
 public:
  static constexpr Vec2 kReference{1334, 750};

  ScaleMode mode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution = kReference;
  float match = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize

  float ScaleFactor() const;
};

}  // namespace platform
