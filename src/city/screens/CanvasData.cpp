/*
 * Refresh turns the screen height into a constant-pixel scale, 2274 pixels giving a factor of 2,
 * and looks for the scaler again if none was found at creation.
 */
#include "city/screens/CanvasData.h"

#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiScaler.h"

namespace game {

void CanvasData::Refresh() {
  scaleFactorValue = static_cast<float>(platform::App::screenHeight) / kReferenceHeight;
  if (!_canvasScaler)
    if (auto* found = object().Get<platform::UiScaler>()) _canvasScaler = platform::Ref<platform::UiScaler>(*found);
  if (auto* scaler = _canvasScaler.get()) {
    scaler->mode = platform::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = scaleFactorValue;
  }
}

}  // namespace game
