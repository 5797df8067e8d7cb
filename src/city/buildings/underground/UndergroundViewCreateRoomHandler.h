/*
 * StartButton stores the floor and slot that a purchase from any box will fill, so it must run
 * before the list is used.
 */
#pragma once
// The underground's room list for one free slot.
#include <cstdint>
#include <vector>

#include "city/buildings/underground/UndergroundViewCreateRoomBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class UndergroundViewCreateRoomHandler : public platform::Component {
 public:
  void StartButton(int32_t floor, int32_t index);
  void Refresh();
  void CloseButton();

  platform::Ref<platform::SceneObject> group;
  // Indexed by the id of the room kind; empty entries are skipped.
  std::vector<platform::Ref<UndergroundViewCreateRoomBoxData>> boxes;
  int32_t selectedFloor = 0;
  int32_t selectedIndex = 0;
};

}  // namespace game
