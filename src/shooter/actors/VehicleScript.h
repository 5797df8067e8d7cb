#pragma once
// A stage vehicle. For now what the run and its registries use: life and
// side, driver and passengers.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "shooter/actors/NPCScript.h"

namespace game {

class VehicleScript : public platform::Component {
 public:
  bool isAlive = false;
  bool isEnemy = false;
  platform::Ref<NPCScript> Driver;
  std::vector<platform::Ref<NPCScript>> Guest;
  platform::Ref<platform::NavAgent> agent;

  // A living friendly vehicle.
  void Setup() {
    isAlive = true;
    isEnemy = false;
    object().SetName(object().name() + "_friendly");
  }
  void Setup_Enemy() { isEnemy = true; }
  bool GetIsAlive() const { return isAlive; }
};

}  // namespace game
