#pragma once
// One info bar of the city HUD, the player's or the boss's: a name, an hp
// bar with its percentage and, on the player's bar, the hp numbers and a
// low-hp warning.
#include "city/world/HumanController.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class InterfaceInfoData : public platform::Component {
 public:
  void RefreshBar(double value);
  void RefreshHpValue();
  void StopAnimation();

  RoleType roleType = RoleType::Player;
  platform::Ref<platform::Image> frame;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Image> hpBar;
  platform::Ref<platform::Label> strengthTypeText;
  platform::Ref<platform::Label> hpValue;
  platform::Ref<platform::Label> hpTotalValue;
  platform::Ref<platform::AnimationController> animator;
  float _currentValue = 0;
  bool _isAni = false;

 private:
  void Play(const char* state);
  void Step(float v);
};

}  // namespace game
