#pragma once
// An order card handed to a stage NPC: what to do, where to go, the patrol
// points and the target. The NPC keeps its own copy.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class NPCorder : public platform::Component {
 public:
  int32_t order = 0;
  platform::Vec3 movePos{};
  std::vector<platform::Vec3> patrolPos;
  platform::Ref<platform::SceneObject> target;

  void Copy(const NPCorder& from) {
    order = from.order;
    movePos = from.movePos;
    patrolPos = from.patrolPos;
    target = from.target;
  }
};

}  // namespace game
