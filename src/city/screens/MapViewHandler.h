#pragma once
// The map screen: a top screen that offers to start again from the first
// city for a special-point reward.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class MapViewHandler : public platform::Component {
 public:
  static constexpr float kFrameHeight = 750;
  inline static platform::Ref<MapViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<MapViewHandler>(this); }

  bool isOpen() const { return group && group->activeSelf(); }
  void OpenMenuButton();
  void CloseMenuButton();
  // Back to floor 1 for the shown reward; nothing on floor 1.
  void ResetButton();
  void Refresh();
  // 0 + 1 + ... + (floor - 1): what the screen shows and the reset grants.
  static int32_t Reward();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<platform::Label> specialPointReward;
  platform::Ref<platform::SceneObject> resetButton;

 private:
  void SetFrameHeight(float h);
};

}  // namespace game
