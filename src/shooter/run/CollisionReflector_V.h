#pragma once
// A hit box's relay: passes the box's trigger-enter notices to callbacks and
// names the object that owns the box, so hits reach the owner.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace game {

class CollisionReflector_V : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> ReturnTarget;
  std::vector<std::function<void(platform::Collider&)>> trigEnter;
  std::vector<std::function<void(platform::Collider&)>> collEnter;

  void AddTrigEnter(std::function<void(platform::Collider&)> fn) { trigEnter.push_back(std::move(fn)); }
  void ClearCollEnter() { collEnter.clear(); }
  void SetReturn(platform::SceneObject& target) { ReturnTarget = target; }
  platform::SceneObject* GetReturn() const { return ReturnTarget.get(); }

  void OnOverlapBegin(platform::Collider& other) override {
    // A callback may add more; run those that were there when the notice came.
    auto calls = trigEnter;
    for (auto& fn : calls) fn(other);
  }
};

}  // namespace game
