#pragma once
// The town map screen.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class BigMapViewScript : public platform::Component {
 public:
  inline static platform::Ref<BigMapViewScript> instance;
  static platform::Ref<BigMapViewScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  // Points the guide line at the next mission's icon.
  void GetNextMissionTarget() {}
};

}  // namespace game
