#pragma once
// The current town map's stands and objects.
#include <cstdint>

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
  // The tutorials show only the stands they talk about (0 weapon shop, 1 the
  // first mission giver, 2 with the casino, 3 with the car shop, 4 all).
  void SetTutor(int32_t n) { tutorStands = n; }
  int32_t tutorStands = 4;
  // The weapon shop and the food cart open once the first mission is done.
  void OpenWeaponFood() { weaponFoodOpen = true; }
  bool weaponFoodOpen = false;
};

}  // namespace game
