#pragma once
// Sits on a collider that belongs to a larger actor (a boss's cannon, a
// police car's contact zone, a boss bullet's hit zone) and hands its contact
// and trigger notices to the callbacks the actor registered; `ReturnTarget`
// leads code that hits the collider back to the owner.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Contact.h"

namespace game {

class CollisionReflector_V : public platform::Component {
 public:
  using ContactCallback = std::function<void(const platform::Contact&)>;
  using ColliderCallback = std::function<void(platform::Collider&)>;

  platform::Ref<platform::SceneObject> ReturnTarget;
  std::vector<ContactCallback> CollEnterCB;
  std::vector<ContactCallback> CollExitCB;
  std::vector<ColliderCallback> TrigEnterCB;
  std::vector<ColliderCallback> TrigExitCB;

  void SetReturn(platform::SceneObject& _go) { ReturnTarget = _go; }
  void AddCollEnter(ContactCallback _ac) { CollEnterCB.push_back(std::move(_ac)); }
  void AddCollExit(ContactCallback _ac) { CollExitCB.push_back(std::move(_ac)); }
  void AddTrigEnter(ColliderCallback _ac) { TrigEnterCB.push_back(std::move(_ac)); }
  void AddTrigExit(ColliderCallback _ac) { TrigExitCB.push_back(std::move(_ac)); }
  void ClearCollEnter() { CollEnterCB.clear(); }
  void ClearCollExit() { CollExitCB.clear(); }
  void ClearTrigEnter() { TrigEnterCB.clear(); }
  void ClearTrigExit() { TrigExitCB.clear(); }
  void AllClear();

  void OnContactBegin(const platform::Contact& contact) override;
  void OnContactEnd(const platform::Contact& contact) override;
  void OnOverlapBegin(platform::Collider& other) override;
  void OnOverlapEnd(platform::Collider& other) override;
};

}  // namespace game
