#pragma once
// A traffic car of the city map ("Car_Other"). The player's car blows it up
// on contact; it comes back later from a random traffic point.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TransportController : public platform::Component {
 public:
  // Back on the road: at a random traffic point, shown, the explosion off.
  void ActiveGameObject();

  platform::Ref<platform::SceneObject> explodePS;
};

}  // namespace game
