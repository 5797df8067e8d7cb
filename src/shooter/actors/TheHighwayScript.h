#pragma once
// The highway stage controller. For now what the run calls.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TheHighwayScript : public platform::Component {
 public:
  inline static platform::Ref<TheHighwayScript> instance;
  static platform::Ref<TheHighwayScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  bool isBuilt = false;
  bool isRunning = false;
  void Init() { isBuilt = true; }
  // The chase car template the police slots copy.
  platform::Ref<platform::SceneObject> vehicle_pf;
  void Setup(platform::SceneObject& vehicle) { vehicle_pf = vehicle; }
  // The road boss variant: no police cars and no traffic.
  bool isBossRoad = false;
  void Setup_Boss() { isBossRoad = true; }
  void StartGame() { isRunning = true; }
  void EndGame() { isRunning = false; }
  // Leaves with its object.
  void Exit();
};

}  // namespace game
