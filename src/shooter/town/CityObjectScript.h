#pragma once
// The current town map's stands and objects.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class CityObjectScript : public platform::Component {
 public:
  inline static platform::Ref<CityObjectScript> instance;
  static platform::Ref<CityObjectScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  // The stands step aside while a mission is played, and come back after.
  void SwitchOutMission(bool b) { outOfMission = b; }
  void CheckUp() {}
  void CheckMission() {}
  bool outOfMission = true;
};

}  // namespace game
