/*
 * Passes a released tap to the aim handler; without a fighter or handler, nothing happens.
 */
#include "city/world/AimSenderHandler.h"

#include "city/world/AimHandler.h"

namespace game {

void AimSenderHandler::OnPointerUp(platform::PointerEventData& /*e*/) {
  HumanController* fighter = self.get();
  if (!fighter) return;
  if (AimHandler* aim = AimHandler::instance.get()) aim->EnableAim(fighter);
}

}  // namespace game
