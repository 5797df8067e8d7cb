#include "city/world/TransportController.h"

#include "city/world/RespawningPointManager.h"
#include "platform/nav/NavAgent.h"

namespace game {

void TransportController::ActiveGameObject() {
  if (RespawningPointManager* points = RespawningPointManager::instance.get())
    if (platform::SceneObject* at = points->RandomTransportSpawningPosition()) {
      object().transform().SetPosition(at->transform().position());
      object().transform().SetRotation(at->transform().rotation());
      if (auto* agent = object().Get<platform::NavAgent>()) agent->Warp(at->transform().position());
    }
  object().SetActive(true);
  if (auto* e = explodePS.get()) e->SetActive(false);
}

}  // namespace game
