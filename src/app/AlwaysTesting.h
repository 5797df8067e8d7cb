#pragma once
// The developers' device-simulation switch: F7 steps the safe-area component
// on its object through the simulated devices, wrapping to the first.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/SafeArea.h"

namespace game {

class AlwaysTesting : public platform::Component {
 public:
  int32_t SimIdx = 0;
  std::vector<platform::SimDevice> Sims;

  void OnStart() override { Sims = platform::SafeArea::SimDevices(); }
  void OnUpdate() override;
};

}  // namespace game
