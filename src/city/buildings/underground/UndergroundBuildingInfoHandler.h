#pragma once
// The underground's room info panel: the kind, its count and removal.
#include <cstdint>
#include <vector>

#include "city/buildings/underground/UndergroundViewCreateRoomBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class UndergroundBuildingInfoHandler : public platform::Component {
 public:
  void StartButton(int32_t floor, int32_t index);
  void Refresh();
  void RemoveButton();
  void CloseButton();

  platform::Ref<platform::SceneObject> group;
  int32_t selectedFloor = 0;
  int32_t selectedIndex = 0;
  std::vector<platform::Ref<UndergroundViewCreateRoomBoxData>> boxes;
};

}  // namespace game
