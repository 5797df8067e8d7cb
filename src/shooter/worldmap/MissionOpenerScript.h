#pragma once
// The town mission popup of a mission giver. For now which slot it was
// asked to show and whether a delayed close is pending; the popup itself
// comes with the town.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MissionOpenerScript : public platform::Component {
 public:
  inline static platform::Ref<MissionOpenerScript> instance;
  static platform::Ref<MissionOpenerScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  int32_t shownSlot = -1;
  bool closing = false;
  void Setup(int32_t id) {
    shownSlot = id;
    closing = false;
  }
  void DelayExit() { closing = true; }
};

}  // namespace game
