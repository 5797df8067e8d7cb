#pragma once
// The opening story and the town tutorials. For now what its gangsters tell
// it (each death) and which tutorial the town start asked for; the
// tutorials themselves come with the town.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class NewTutorScript : public platform::Component {
 public:
  inline static platform::Ref<NewTutorScript> instance;
  static platform::Ref<NewTutorScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  int32_t guyDied = 0;
  // A tutorial gangster died.
  void SomeGuyDie() { ++guyDied; }

  enum class Tutor { None, DemoShipYard, TownWeapon, TownMission, TownBusiness, TownCar, TownCity };
  Tutor lastPlayed = Tutor::None;
  void PlayDemoShipYard() { lastPlayed = Tutor::DemoShipYard; }
  void PlayTownWeaponTutor() { lastPlayed = Tutor::TownWeapon; }
  void PlayTownMissionTutor() { lastPlayed = Tutor::TownMission; }
  void PlayTownBusinessTutor() { lastPlayed = Tutor::TownBusiness; }
  void PlayTownCarTutor() { lastPlayed = Tutor::TownCar; }
  void PlayTownCityTutor() { lastPlayed = Tutor::TownCity; }
  // The speech steps the town pages start and move on.
  int32_t speechStep = -1;
  int32_t nextPresses = 0;
  void PlaySpeech(int32_t step) { speechStep = step; }
  void PressNext() { ++nextPresses; }
};

}  // namespace game
