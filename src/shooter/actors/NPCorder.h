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

// Order kinds.
enum class NpcAiType : int32_t {
  Tower = 0, Patrol = 1, AttackMove = 2, Chasing = 3, DirectMove = 4, Follow = 5, Protect = 6, Vehicle_Turret = 7, RandomMove = 8
};

class NPCorder : public platform::Component {
 public:
  int32_t order = 0;
  platform::Vec3 movePos{};
  std::vector<platform::Vec3> patrolPos;
  platform::Ref<platform::SceneObject> target;

  void SetKind(NpcAiType kind) { order = static_cast<int32_t>(kind); }
  NpcAiType Kind() const { return static_cast<NpcAiType>(order); }
  void Tower() { SetKind(NpcAiType::Tower); }
  void Chasing(platform::SceneObject& who) {
    SetKind(NpcAiType::Chasing);
    target = who;
  }

  void Copy(const NPCorder& from) {
    order = from.order;
    movePos = from.movePos;
    patrolPos = from.patrolPos;
    target = from.target;
  }
};

}  // namespace game
