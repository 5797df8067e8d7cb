#pragma once
// Fits its rectangle to the screen's safe area, so that a canvas keeps clear
// of a notch or rounded corners. `Sim` pretends to be another device's
// screen; only developer scenes switch it.
#include <vector>

#include "platform/base/Rect.h"
#include "platform/core/Component.h"

namespace platform {

enum class SimDevice { None, NotchLeft, NotchRight, TallScreen };

class SafeArea : public Component {
 public:
  SimDevice Sim = SimDevice::None;

  // Every simulated device, in the order a switcher cycles them.
  static std::vector<SimDevice> SimDevices() {
    return {SimDevice::None, SimDevice::NotchLeft, SimDevice::NotchRight, SimDevice::TallScreen};
  }
  // The safe area the current device, real or simulated, reports.
  Rect CurrentSafeArea() const;

  void OnStart() override { Refresh(); }
  void OnUpdate() override;
  // Sets the rectangle's anchors to the safe area's share of the screen.
  void Refresh();

 private:
  Rect applied_{};
  bool appliedOnce_ = false;
};

}  // namespace platform
