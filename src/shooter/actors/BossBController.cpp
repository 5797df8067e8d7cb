/*
 * Fires one shot from muzzle 0 at the player's current position, then pauses.
 */
#include "shooter/actors/BossBController.h"

#include "shooter/actors/NPCScript.h"

namespace game {

void BossBController::Volley() {
  BeginShot();
  Shoot(0, PlayerPos(), 50, 3, 8, 2);
  shoot_CD = kVolleyPause;
}

}  // namespace game
