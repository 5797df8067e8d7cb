#pragma once
// The build-a-room list of an empty floor: one tab per building type, each
// listing the rooms not yet standing anywhere in the tower.
#include <cstdint>
#include <vector>

#include "city/buildings/tower/TowerViewCreateRoomBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

class TowerViewCreateRoomHandler : public platform::Component {
 public:
  void StartButton(int32_t floor);
  void SwitchButton(int32_t index);
  void Refresh();
  // Whether any floor holds that room.
  static bool HasBuilding(int32_t id);
  void CloseButton();

  platform::Ref<platform::SceneObject> group;
  int32_t currentView = 0;
  int32_t selectedFloor = 0;
  std::vector<platform::Ref<platform::Image>> switchButtons;
  std::vector<platform::Ref<platform::Image>> switchButtonIcons;
  // Each box sits in a parent object shown and hidden with it.
  std::vector<platform::Ref<TowerViewCreateRoomBoxData>> boxes;
};

}  // namespace game
