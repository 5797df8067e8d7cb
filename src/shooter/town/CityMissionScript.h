#pragma once
// The town mission director. For now what the stage run calls.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class CityMissionScript : public platform::Component {
 public:
  inline static platform::Ref<CityMissionScript> instance;
  static platform::Ref<CityMissionScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  bool isStarted = false;
  int32_t deathsHandled = 0;
  bool carEnd = false;
  bool heliEnd = false;
  int32_t roundShots = 0;
  int32_t enemyHeads = 0;
  void StartGame() { isStarted = true; }
  void Result_Add_RoundShot(int32_t n) { roundShots += n; }
  // One more head in the mission result; the value is not used.
  void Result_Add_EnemyHead(float) { ++enemyHeads; }
  // The player died in the car or in the helicopter.
  void SwitchOnCarEnd(bool on) { carEnd = on; }
  void SwitchOnHeliEnd(bool on) { heliEnd = on; }
  void DieInMission() {
    isStarted = false;
    ++deathsHandled;
  }
};

}  // namespace game
