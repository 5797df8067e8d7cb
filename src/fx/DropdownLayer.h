#pragma once
// Puts its object's canvas on a sorting layer and order when created (a
// dropdown's list above the rest); without a canvas nothing happens.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace game {

class DropdownLayer : public platform::Component {
 public:
  std::string layerName = "UI";
  int32_t sortingOrder = 0;
  // The layer the canvas was put on (our canvases order by number alone).
  std::string appliedLayer;

  void OnCreate() override;
};

}  // namespace game
