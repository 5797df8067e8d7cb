#pragma once
// Sizes the UI by the screen height alone: laid out for 1137 pixels high.
#include "platform/core/Component.h"

namespace game {

class CanvasData : public platform::Component {
 public:
  static constexpr float kReferenceHeight = 1137;
  void OnActivate() override { Refresh(); }
  void Refresh();

  float scaleFactorValue = 1;
};

}  // namespace game
