/*
 * Shows the warning's button group and starts its clip, skipping either one that is unset.
 */
#include "city/world/PoliceEventHandler.h"

namespace game {

void PoliceEventHandler::Play() {
  if (auto* g = buttonGroup.get()) g->SetActive(true);
  if (auto* a = warningAniamtion.get()) a->Play("ui_policeComing");
}

}  // namespace game
