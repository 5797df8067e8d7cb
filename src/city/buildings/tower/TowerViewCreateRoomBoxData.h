#pragma once
// One room of the build-a-room list.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/TowerBuildingDatabase.h"

namespace game {

class TowerViewCreateRoomBoxData : public platform::Component {
 public:
  // Asks through the confirm box to build this room for its special points.
  void SelectButton();
  // The confirm box's yes: pays and builds on the list's floor.
  void Buy();

  std::shared_ptr<TowerBuildingDatabase> data;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Image> imageIcon;
  platform::Ref<platform::Label> valueText;
  platform::Ref<platform::Label> descriptionText;
};

}  // namespace game
