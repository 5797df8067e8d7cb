#pragma once
// On a tappable part of an enemy's model: a tap released on its collider aims
// at the fighter the part belongs to.
#include "city/world/HumanController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class AimSenderHandler : public platform::Component,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler {
 public:
  // Takes the press, so that its release comes back here.
  void OnPointerDown(platform::PointerEventData& /*e*/) override {}
  void OnPointerUp(platform::PointerEventData& e) override;

  platform::Ref<HumanController> self;
};

}  // namespace game
