#pragma once
// The police box of the city: a tap released on it calls the police at once,
// whatever the battle, and the box is gone for good.
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class PoliceBoxButton : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
 public:
  // Takes the press, so that its release comes back here.
  void OnPointerDown(platform::PointerEventData& /*e*/) override {}
  void OnPointerUp(platform::PointerEventData& e) override;
};

}  // namespace game
