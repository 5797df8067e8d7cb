#pragma once
// A traffic car of the city map ("Car_Other"). It drives on the navigation
// mesh between random traffic points; on arrival it vanishes for 1 to 5
// seconds and comes back at another point. The player's car blows it up on
// contact; it comes back later the same way.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"

namespace game {

class TransportController : public platform::Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  // A new trip from a random traffic point to another one, unless the car
  // is still on its way (or the map has no traffic points).
  void SetMove();
  // Back on the road, the explosion off.
  void ActiveGameObject();
  void DisableGameObject() { object().SetActive(false); }

  // The car's agent; the object's own when the scene sets none.
  platform::NavAgent* agent();

  platform::Ref<platform::NavAgent> _agent;
  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::SceneObject> explodePS;
  float _waitTime = 0;
};

}  // namespace game
