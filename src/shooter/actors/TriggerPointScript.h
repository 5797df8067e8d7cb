#pragma once
// A stage trigger point with its NPC and vehicle teams. For now what the run
// and its registries use.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/VehicleScript.h"

namespace game {

class TriggerPointScript : public platform::Component {
 public:
  bool isStarted = false;
  bool isAlive = true;
  std::vector<platform::Ref<NPCScript>> npcTeam;
  std::vector<platform::Ref<VehicleScript>> vehicleTeam;

  void StartGame() {
    isStarted = true;
    for (auto& n : npcTeam)
      if (auto* p = n.get()) p->StartGame();
  }
  void EndGame() {
    isStarted = false;
    for (auto& n : npcTeam)
      if (auto* p = n.get()) p->Stop();
  }
  const std::vector<platform::Ref<NPCScript>>& GetNpc() const { return npcTeam; }
  const std::vector<platform::Ref<VehicleScript>>& GetVehicle() const { return vehicleTeam; }
  bool GetIsAlive() const { return isAlive; }
};

}  // namespace game
