/*
 * Runs a traffic car's cycle of driving, hiding and reappearing. OnUpdate does nothing while the
 * agent is on its way, then hides the car and counts _waitTime down, and at zero calls SetMove to
 * place it at a new point and send it off.
 */
#include "city/world/TransportController.h"

#include "city/world/RespawningPointManager.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"

namespace game {

void TransportController::OnCreate() { _waitTime = platform::Random::FloatRange(1.0f, 5.0f); }

platform::NavAgent* TransportController::agent() {
  if (!_agent) _agent = object().Get<platform::NavAgent>();
  return _agent.get();
}

void TransportController::OnUpdate() {
  platform::NavAgent* a = agent();
  // Within 5 units of the goal the trip counts as finished.
  if (a && a->enabled() && a->hasPath() && a->remainingDistance() > 5) return;  // driving
  if (_waitTime > 0) {
    // Arrived: out of sight until the wait is over (already so after the
    // first waiting frame, when both setters would do nothing).
    if (a && a->enabled()) a->SetEnabled(false);
    if (auto* m = model.get(); m && m->activeSelf()) m->SetActive(false);
    _waitTime -= platform::Time::delta;
    return;
  }
  SetMove();
}

void TransportController::SetMove() {
  platform::NavAgent* a = agent();
  if (a) a->SetEnabled(true);
  RespawningPointManager* points = RespawningPointManager::instance.get();
  if ((a && a->hasPath()) || !points) return;
  // Drawn now for the next arrival. It comes before the point is looked up, so a failed lookup is
  // tried again after another wait instead of every frame.
  _waitTime = platform::Random::FloatRange(1.0f, 5.0f);
  platform::SceneObject* from = points->RandomTransportSpawningPosition();
  if (!from) return;
  const platform::Vec3 start = from->transform().position();
  object().transform().SetRotation(from->transform().rotation());
  object().SetActive(true);
  if (auto* m = model.get()) m->SetActive(true);
  object().transform().SetPosition(start);
  // Warped before the destination is set, so the new path begins here.
  if (a) a->Warp(start);
  platform::SceneObject* to = points->RandomTransportSpawningPosition();
  if (a && to) {
    a->SetDestination(to->transform().position());
    a->Resume();
  }
}

void TransportController::ActiveGameObject() {
  SetMove();
  if (auto* e = explodePS.get()) e->SetActive(false);
}

}  // namespace game
