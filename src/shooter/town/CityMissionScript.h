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
  void StartGame() { isStarted = true; }
  void DieInMission() {
    isStarted = false;
    ++deathsHandled;
  }
};

}  // namespace game
