/*
 * Works out the canvas scale and falls back to 1 when a fixed factor, a reference side or a screen
 * side is not positive.
 */
#include "platform/ui/UiScaler.h"

#include <cmath>

#include "platform/core/App.h"

namespace platform {

float UiScaler::ScaleFactor() const {
  if (mode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || App::screenWidth <= 0 || App::screenHeight <= 0)
    return 1.0f;
  float logW = std::log2(float(App::screenWidth) / referenceResolution.x);
  float logH = std::log2(float(App::screenHeight) / referenceResolution.y);
  float m = match < 0 ? 0 : (match > 1 ? 1 : match);
  // A 2668x750 screen over 1334x750 has logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace platform
