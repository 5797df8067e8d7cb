#pragma once
// What the battle director needs of the city car. The car itself
// (CarController) lives with the shooter world's car; it derives from this
// and answers these calls with its route's own steps.
#include <cstdint>
#include <vector>

#include "city/world/MapShopInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

enum class AIStatus : int32_t {
  Idle = 0,
  Move = 1,
  Attack = 2,
  WaitingForInitBoss = 3,
  IdleBoss = 4,
  MoveToBoss = 5,
  AttackBoss = 6,
  Waiting = 7,
  AttackPolice = 8
};

class CityCarLink : public platform::Component {
 public:
  AIStatus status = AIStatus::Idle;
  // The shop being approached or fought at.
  platform::Ref<MapShopInfo> currentShop;
  // The car's standing points; 0 and 3 of each side are the player side's.
  std::vector<platform::Ref<platform::SceneObject>> leftPoints;
  std::vector<platform::Ref<platform::SceneObject>> rightPoints;

  // Starts the car's route (again) from its status.
  virtual void StartAI() {}
  virtual void StopGame() = 0;
  virtual void ContinueGame() = 0;
  virtual void InitBossStage() = 0;
  virtual void InitPoliceStage() = 0;
  virtual void InitResetFloor() = 0;
  // Halts or resumes the car's navigation agent (the pause).
  virtual void SetAgentStopped(bool stopped) = 0;
  // Takes the rotation of a random respawn point of the map and warps there.
  virtual void WarpToRandomRespawnPoint() = 0;
};

}  // namespace game
