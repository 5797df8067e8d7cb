#pragma once
// Drags its object after a target while the city camera follows.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class FollowingTarget : public platform::Component {
 public:
  void OnUpdate() override;

  platform::Ref<platform::SceneObject> target;
  float speed = 0.25f;  // the share of the way covered each frame
};

}  // namespace game
