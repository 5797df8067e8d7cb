#include "shooter/town/CutSceneScript.h"

#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"

namespace game {

void CutSceneScript::DoCityOpening() {
  ++openingsPlayed;
  auto* player = PlayerController::GetInstance().get();
  auto unlock = [] {
    if (auto* p = PlayerController::GetInstance().get()) p->SetLockScreen(false);
  };
  if (player) player->SetLockScreen(true);
  auto* cam = BetterCameraManager::GetInstance().get();
  if (!cam) {
    unlock();
    return;
  }
  const int32_t city = BigMapCenter::GetInstance().get() ? BigMapCenter::GetInstance()->GetCurrentCityId() : 1;
  cam->Clear();
  cam->DoCityMoive({static_cast<float>(city * 1000 - 1000), 0, 0}, 20, 2, 6);
  cam->AddReturnToPlayer(2);
  cam->SetEndAction(unlock);
  cam->Play();
}

}  // namespace game
