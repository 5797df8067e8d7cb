#pragma once
// Marks the muzzle of a gun model or of a rig's gun slot.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class GunBodyNode : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> gunNode;
};

}  // namespace game
