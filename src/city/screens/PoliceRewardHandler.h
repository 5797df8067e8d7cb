#pragma once
// A small popup that opens a treasure box and pays a won police battle's
// experience as a burst of icons; it closes itself a second later.
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class PoliceRewardHandler : public platform::Component {
 public:
  inline static platform::Ref<PoliceRewardHandler> instance;
  void OnCreate() override { instance = platform::Ref<PoliceRewardHandler>(this); }

  void StartAnimation();
  // Shows and pays the experience, then closes after 1 s.
  void GetReward();
  void CloseButton();

  // The box with its clip "open".
  platform::Ref<platform::ClipPlayer> treasureBox;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<platform::SceneObject> rewardPoint;
  platform::Ref<platform::SceneObject> rewardGroup;
  platform::Ref<platform::Label> valueText;
};

}  // namespace game
