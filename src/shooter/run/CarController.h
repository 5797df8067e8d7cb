#pragma once
// The one player car of both worlds. For now what the stage run calls: the
// start of a run, the return to normal after a highway, and the hand-back of
// everything when a town mission is cleared.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

enum class AIStatus : int32_t { Idle, Move, Attack, WaitingForInitBoss, IdleBoss, MoveToBoss, AttackBoss, Waiting, AttackPolice };

class CarController : public platform::Component {
 public:
  inline static platform::Ref<CarController> instance;
  static platform::Ref<CarController> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  AIStatus status = AIStatus::Idle;
  // The run has started: the car may act.
  bool isGameStarted = false;
  // Normal car (not the highway's stand-in placement).
  bool isNormal = true;
  bool isInUse = false;

  bool isWrecked = false;
  bool exploded = false;
  int32_t rocketsFired = 0;
  bool playerLowered = false;
  void GameStart() { isGameStarted = true; }
  // The tank's cannon.
  void UseRocket() { ++rocketsFired; }
  // The gunner ducks into the car, or rises.
  void Hideplayer() { playerLowered = true; }
  void Showplayer() { playerLowered = false; }
  // The explosion effect (the player died in the car).
  void Explode() { exploded = true; }
  // The car is wrecked while the player is outside.
  void CarExplode() {
    exploded = true;
    isWrecked = true;
  }
  void ReturnCar() { isNormal = true; }
  void RetunrEverthing() {
    isInUse = false;
    isGameStarted = false;
  }
};

}  // namespace game
