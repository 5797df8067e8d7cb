#pragma once
// The HUD's aim marker: the enemy the player aimed at by tapping it. Player
// side fighters and talents read `target` first. The marker follows the
// target until it is hidden, dead or out of hp. Making the handler also
// connects the engine's world taps to the physics pick through the main
// camera, so a tap on a collider reaches the components on its object.
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"

namespace game {

class HumanController;

class AimHandler : public platform::Component {
 public:
  inline static platform::Ref<AimHandler> instance;
  void OnCreate() override;
  void OnUpdate() override;

  void EnableAim(HumanController* in_target);
  void DiableAim();
  // The object of the first collider under a screen point, through the main
  // camera, when it takes taps; else the screen's touch area (behind every
  // world object and every HUD control, so it never steals their taps and
  // never counts as a HUD touch that would stop a pinch); null without them.
  static platform::SceneObject* PickWorld(platform::Vec2 screenPoint);

  platform::Ref<HumanController> target;
  platform::Ref<platform::Image> aimImage;
  platform::Ref<platform::UiGroup> aimCanvasGroup;
  // The touch area that carries the screen's tap handlers (the player's
  // fighter fires on a tap that meets nothing else).
  platform::Ref<platform::SceneObject> screenTouchArea;
};

}  // namespace game
