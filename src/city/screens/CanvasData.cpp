#include "city/screens/CanvasData.h"

#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiScaler.h"

namespace game {

void CanvasData::Refresh() {
  scaleFactorValue = static_cast<float>(platform::App::screenHeight) / kReferenceHeight;
  if (auto* scaler = object().Get<platform::UiScaler>()) {
    scaler->mode = platform::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = scaleFactorValue;
  }
}

}  // namespace game
