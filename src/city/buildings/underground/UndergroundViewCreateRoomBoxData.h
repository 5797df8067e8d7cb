#pragma once
// One room kind in the underground's room list (also the info panel's view).
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/UndergroundBuildingDatabase.h"

namespace game {

class UndergroundViewCreateRoomBoxData : public platform::Component {
 public:
  // Builds this kind in the list's slot for special points.
  void PurchaseButton();

  std::shared_ptr<UndergroundBuildingDatabase> data;
  platform::Ref<platform::SceneObject> lockGroup;
  platform::Ref<platform::Label> lockText;
  platform::Ref<platform::Image> buildingIcon;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> limitedText;
  platform::Ref<platform::Label> descriptionText;
  platform::Ref<platform::Label> specialPointText;
  platform::Ref<platform::SceneObject> purchaseButton;
  int32_t purchaseValue = 0;
};

}  // namespace game
