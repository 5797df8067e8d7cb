#pragma once
// An order paper handed to a soldier: what it does when it is not fighting,
// where it goes, the points it patrols and the object it follows. The soldier
// keeps its own copy under its order folder.
#include <cstdint>
#include <memory>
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
  NpcAiType OrderType = NpcAiType::Tower;
  platform::Vec3 MovePos{};
  // Shared by reference when an order is copied.
  std::shared_ptr<std::vector<platform::Vec3>> MultiPos = std::make_shared<std::vector<platform::Vec3>>();
  platform::Ref<platform::SceneObject> Target;

  void Tower() { OrderType = NpcAiType::Tower; }
  void Patrol(std::vector<platform::Vec3> points) {
    OrderType = NpcAiType::Patrol;
    MultiPos = std::make_shared<std::vector<platform::Vec3>>(std::move(points));
  }
  void Patrol(std::shared_ptr<std::vector<platform::Vec3>> points) {
    OrderType = NpcAiType::Patrol;
    MultiPos = points ? std::move(points) : std::make_shared<std::vector<platform::Vec3>>();
  }
  void AttackMove(platform::Vec3 pos) {
    OrderType = NpcAiType::AttackMove;
    MovePos = pos;
  }
  void Chasing(platform::SceneObject& who) {
    OrderType = NpcAiType::Chasing;
    Target = who;
  }
  void DirectMove(platform::Vec3 pos) {
    OrderType = NpcAiType::DirectMove;
    MovePos = pos;
  }
  void Follow(platform::SceneObject& who) {
    OrderType = NpcAiType::Follow;
    Target = who;
  }
  void Protect(platform::SceneObject& who) {
    OrderType = NpcAiType::Protect;
    Target = who;
  }
  void Vehicle_Turret() { OrderType = NpcAiType::Vehicle_Turret; }
  void RandomMove() { OrderType = NpcAiType::RandomMove; }

  void Copy(const NPCorder& from) {
    OrderType = from.OrderType;
    MovePos = from.MovePos;
    MultiPos = from.MultiPos;
    Target = from.Target;
  }
  void dataInput() {}
};

}  // namespace game
