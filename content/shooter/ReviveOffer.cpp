#include "shooter/ReviveOffer.h"

#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace content {

bool ReviveOffer::Due() {
  auto* run = game::FPSGameCanter::GetInstance().get();
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* p = game::PlayerController::GetInstance().get();
  if (!run || !hud || !p || !hud->ReviveCover) return false;
  if (!run->isStageRun || !run->IsGameStarted() || run->isWin || run->isTutorStage || !run->GetCanReveieNow())
    return false;
  if (hud->ReviveCover->activeSelf() || !p->IsAlive || p->Invincible) return false;
  // Seated, the car's shield is what stands between the player and his end.
  const bool shielded = p->IsCarSeated() || p->IsTankCart;
  const float guard = shielded ? p->Shield : p->Health;
  const float most = shielded ? p->MaxShield : p->MaxHealth;
  return most > 0 && guard <= kNearDeath * most;
}

void ReviveOffer::OnUpdate() {
  if (Due()) {
    game::BattleUIManager::GetInstance()->OpenGoingToDieCover();
    return;
  }
  // A stage that ended on the frame the offer opened leaves nothing to
  // revive, and the paused game would keep its complete cover from ever
  // counting up to its next button: the offer is taken away.
  auto* run = game::FPSGameCanter::GetInstance().get();
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (run && hud && hud->ReviveCover && hud->ReviveCover->activeSelf() && !run->IsGameStarted())
    hud->CloseGoingToDieCover();
}

}  // namespace content
