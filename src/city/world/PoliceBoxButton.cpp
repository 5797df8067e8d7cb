/*
 * Starts the police battle on release and switches its own object off, even when no battle manager
 * exists.
 */
#include "city/world/PoliceBoxButton.h"

#include "city/world/BattleManager.h"

namespace game {

void PoliceBoxButton::OnPointerUp(platform::PointerEventData& /*e*/) {
  if (BattleManager* battle = BattleManager::instance.get()) battle->PoliceBattleButton();
  object().SetActive(false);
}

}  // namespace game
