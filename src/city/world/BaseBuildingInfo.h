#pragma once
// A building spot of a city map: an editing step puts one of the city's
// building models there at random.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class BaseBuildingInfo : public platform::Component {
 public:
  // Replaces the current model by a copy of "Prefabs/Building/City_1/Building_"
  // 0 or 1, at the spot's origin; a missing template leaves the spot empty.
  void ChangeModel();

  platform::Ref<platform::SceneObject> shopModel;
};

}  // namespace game
