#pragma once
// The first town's guided tour.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class Map1TutorScript : public platform::Component {
 public:
  inline static platform::Ref<Map1TutorScript> instance;
  static platform::Ref<Map1TutorScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  // Unlocks what the tour's mission needs.
  void UnlockThingForMission() {}
};

}  // namespace game
