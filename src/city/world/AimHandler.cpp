/*
 * Shows a marker over the enemy the player picked and routes world taps to scene objects. OnCreate
 * publishes the instance and registers PickWorld; EnableAim stores the target and pops the marker
 * in. OnUpdate then moves the marker with the target, and when the target can no longer be fought
 * it clears the target and calls DiableAim to fade the marker out.
 */
#include "city/world/AimHandler.h"

#include "city/screens/InterfaceManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "fx/SoundHandler.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvents.h"

namespace game {

void AimHandler::OnCreate() {
  instance = platform::Ref<AimHandler>(this);
  platform::UiEvents::SetWorldPicker(PickWorld);
}

namespace {

// A collider's object takes a tap when it or a parent has a live pointer handler.
bool TakesTaps(platform::SceneObject* o) {
  // Climbs from the hit object to the root, so a collider on a limb counts when the handler sits
  // on a parent. Disabled components are passed over.
  for (platform::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    platform::SceneObject& obj = t->object();
    for (size_t i = 0; i < obj.componentCount(); ++i) {
      platform::Component& c = obj.ComponentAt(i);
      if (!c.isActiveAndEnabled()) continue;
      if (platform::ComponentCast<platform::IPointerDownHandler>(&c) ||
          platform::ComponentCast<platform::IPointerUpHandler>(&c) ||
          platform::ComponentCast<platform::IPointerClickHandler>(&c))
        return true;
    }
  }
  return false;
}

}  // namespace

// A first hit that takes no taps ends the world search: colliders behind it are not tried, and the
// touch area gets the tap.
platform::SceneObject* AimHandler::PickWorld(platform::Vec2 screenPoint) {
  if (platform::Camera* camera = platform::Camera::main()) {
    const platform::Ray ray = camera->ScreenPointToRay(screenPoint);
    auto hit = platform::Physics::RayCast(ray.origin, ray.direction);
    if (hit && TakesTaps(hit->object())) return hit->object();
  }
  AimHandler* aim = instance.get();
  platform::SceneObject* area = aim ? aim->screenTouchArea.get() : nullptr;
  return area && area->activeInHierarchy() ? area : nullptr;
}

void AimHandler::EnableAim(HumanController* in_target) {
  target = in_target ? platform::Ref<HumanController>(*in_target) : platform::Ref<HumanController>();
  platform::UiGroup* group = aimCanvasGroup.get();
  if (group) {
    // The scale tween runs on the object and the fade on the group, so both targets are stopped
    // before the start values are set; a hide still running would pull against them.
    platform::Tweens::KillTarget(group->object());
    platform::Tweens::KillTarget(*group);
    group->SetAlpha(0);
    group->object().transform().SetLocalScale({3, 3, 3});
  }
  if (auto* image = aimImage.get()) image->object().SetActive(true);
  if (!group) {
    SoundHandler::Play("SpinWheeling");
    return;
  }
  // The marker shrinks from triple size to normal while it fades in, and the sound waits for the
  // end of the fade.
  platform::Tweens::Scale(group->object().transform(), 1.0f, 0.1f);
  platform::Tweens::Fade(*group, 1.0f, 0.1f).OnComplete([] { SoundHandler::Play("SpinWheeling"); });
}

void AimHandler::DiableAim() {
  platform::UiGroup* group = aimCanvasGroup.get();
  if (!group) {
    if (auto* image = aimImage.get()) image->object().SetActive(false);
    return;
  }
  platform::Tweens::KillTarget(group->object());
  platform::Tweens::KillTarget(*group);
  platform::Tweens::Scale(group->object().transform(), 3.0f, 0.1f);
  // The callback holds its own Ref and checks it again, because the image may be gone when the
  // fade ends. Switching it off earlier would cut the fade short.
  const platform::Ref<platform::Image> image = aimImage;
  platform::Tweens::Fade(*group, 0.0f, 0.1f).OnComplete([image] {
    if (auto* i = image.get()) i->object().SetActive(false);
  });
}

void AimHandler::OnUpdate() {
  HumanController* t = target.get();
  if (!t) return;
  if (t->object().activeInHierarchy() && t->status != HumanController::Status::Dead && t->currentHp() > 0) {
    if (auto* group = aimCanvasGroup.get()) {
      // Over the middle of the body mesh; a fighter without one, a metre up.
      HumanBodyNode* rig = t->bodyNode();
      const platform::Vec3 centre = rig && rig->body ? rig->body->bounds().center
                                                     : t->object().transform().position() + platform::Vec3{0, 1, 0};
      group->object().transform().SetPosition(InterfaceManager::WorldPositionToUIPosition(centre));
    }
    return;
  }
  // Cleared before the hide, so the next update returns at once and does not restart the fade.
  target = nullptr;
  DiableAim();
}

}  // namespace game
