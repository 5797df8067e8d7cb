#pragma once
// The travel panel: from the fifth city on, back to the first city for
// special points; equipment falls to level 1 and the coins are lost.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class TowerViewTravelHandler : public platform::Component {
 public:
  void StartButton();
  void Refresh();
  void TravelButton();
  void CloseButton();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Label> cityCountText;
  platform::Ref<platform::Label> bonusText;
  platform::Ref<platform::Label> rewardText;
  platform::Ref<platform::SceneObject> travelButton;
};

}  // namespace game
