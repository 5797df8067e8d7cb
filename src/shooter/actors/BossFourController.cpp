#include "shooter/actors/BossFourController.h"

#include "shooter/actors/Bullet_Self.h"

namespace game {

void BossFourController::SetupStatus() {
  const bool mage = whichBoss == FourBoss::Mage;
  isShowTopHP = mage;
  SetHP(mage ? kMageHp : kCompanionHp);
}

void BossFourController::Volley() {
  BeginShot();
  const bool mage = whichBoss == FourBoss::Mage;
  // The companions' effects on the player: jump, shake, push.
  if (Bullet_Self* b = Shoot(0, PlayerPos(), 50, 3, mage ? 8.0f : 0.0f, 2); b && !mage)
    b->SetSpecialEffect(static_cast<int32_t>(whichBoss));
  shoot_CD = kVolleyPause;
}

}  // namespace game
