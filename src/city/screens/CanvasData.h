#pragma once
// Sizes the UI by the screen height alone: laid out for 1137 pixels high.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiScaler.h"

namespace game {

class CanvasData : public platform::Component {
 public:
  static constexpr float kReferenceHeight = 1137;
  void OnCreate() override {
    if (auto* scaler = object().Get<platform::UiScaler>()) _canvasScaler = platform::Ref<platform::UiScaler>(*scaler);
  }
  void OnActivate() override { Refresh(); }
  void Refresh();

  float scaleFactorValue = 1;
  // The scaler of the same object, when it has one.
  platform::Ref<platform::UiScaler> _canvasScaler;
};

}  // namespace game
