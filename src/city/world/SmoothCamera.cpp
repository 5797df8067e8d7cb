/*
 * Moves the city camera between a player pose and a car pose, and adds zoom, pinch, viewport and
 * impact effects. While following, each update asks for the player pose if both the rotate point
 * and the focus target are set, else for the car pose. ChasePlayer and ChaseCar remember the pose
 * last asked for, so its tweens start only on a switch. The eased offset runs only while neither
 * flag nor a shake is active.
 */
#include "city/world/SmoothCamera.h"

#include <algorithm>

#include "city/screens/InterfaceManager.h"
#include "city/screens/TutorialManager.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiEvents.h"

namespace game {

void SmoothCamera::OnCreate() {
  instance = platform::Ref<SmoothCamera>(this);
  if (auto* c = object().Get<platform::Camera>()) mainCamera = *c;
}

void SmoothCamera::EnableCamera() {
  if (auto* c = mainCamera.get()) c->SetEnabled(true);
}

void SmoothCamera::DisableCamera() {
  if (auto* c = mainCamera.get()) c->SetEnabled(false);
}

void SmoothCamera::SetFocusTarget(platform::SceneObject* node) {
  // Null clears the focus, which sends a following camera to the car pose on its next update.
  _focusTarget = node ? platform::Ref<platform::SceneObject>(*node) : platform::Ref<platform::SceneObject>();
}

void SmoothCamera::OnUpdate() {
  platform::Camera* cam = mainCamera.get();
  if (!cam || !cam->enabled()) return;
  platform::Transform& t = object().transform();
  if (target.get() && !_isShake && !ChasePlayer && !ChaseCar) {
    // Zoom shifts all three axes equally: a total zoom of 0.25 takes 4 off each.
    const platform::Vec3 goal = basicOffset + offset - platform::Vec3{16, 16, 16} * (_baseZoomValue + _zoomValue);
    // Covers a fixed share of the remaining way per frame: at speed 0.25 a gap of 8 shrinks to 6,
    // then to 4.5.
    t.SetLocalPosition(t.localPosition() + (goal - t.localPosition()) * speed);
  }
  if (isFollow) {
    if (rotatePoint.get() && _focusTarget.get())
      GoChasePlayer();
    else
      GoChaseCar();
  }
  Pinch();
}

bool SmoothCamera::PinchAllowed() {
  if (platform::Input::touchCount() != 2) return false;
  for (const platform::Touch& touch : platform::Input::touches())
    if (platform::UiEvents::IsPointerOverUi(touch.position)) return false;
  if (InterfaceManager::IsOpenedUI()) return false;
  TutorialManager* tutorial = TutorialManager::instance.get();
  return !(tutorial && tutorial->group && tutorial->group->activeSelf());
}

void SmoothCamera::Pinch() {
  if (!PinchAllowed()) return;
  const platform::Touch t0 = platform::Input::GetTouch(0);
  const platform::Touch t1 = platform::Input::GetTouch(1);
  // Taking off each touch's delta gives the finger distance before this frame's movement.
  const float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
  const float now = (t0.position - t1.position).magnitude();
  // Spreading the fingers raises the value: 0.2 further apart at speed 0.5 adds 0.1. The clamp
  // limits the pinch to 8 units of offset per axis either way.
  _baseZoomValue = std::clamp(_baseZoomValue - (before - now) * _orthoZoomSpeed, -0.5f, 0.5f);
}

void SmoothCamera::GoChasePlayer() {
  if (ChasePlayer) return;
  ChasePlayer = true;
  ChaseCar = false;
  CameraTPS* anchors = cTPS.get();
  if (!anchors) return;
  platform::Transform& t = object().transform();
  if (auto* parent = anchors->Camera_3DCar.get()) t.SetParent(&parent->transform());
  if (auto* pos = anchors->Cam_pos.get()) {
    platform::Tweens::RotateEulerWorld(t, pos->transform().eulerAngles(), 0.3f);
    platform::Tweens::Move(t, pos->transform().position(), 0.3f);
  }
}

void SmoothCamera::GoChaseCar() {
  if (ChaseCar) return;
  ChaseCar = true;
  ChasePlayer = false;
  CameraTPS* anchors = cTPS.get();
  if (!anchors) return;
  platform::Transform& t = object().transform();
  if (auto* parent = anchors->Car_player.get()) t.SetParent(&parent->transform());
  if (auto* pos = anchors->Cam_pos_car.get()) {
    // Local goals, unlike the world goals of the player pose, keep their meaning while the new
    // parent moves.
    platform::Tweens::RotateEuler(t, pos->transform().localEulerAngles(), 0.3f);
    platform::Tweens::MoveLocal(t, pos->transform().localPosition(), 0.3f);
  }
}

// Aims again at the player anchor, whose pose GoChasePlayer read only once, at the switch. Does
// nothing in the car pose.
void SmoothCamera::ChasePlayerSight() {
  if (!ChasePlayer) return;
  CameraTPS* anchors = cTPS.get();
  platform::SceneObject* pos = anchors ? anchors->Cam_pos.get() : nullptr;
  if (!pos) return;
  platform::Transform& t = object().transform();
  platform::Tweens::RotateEulerWorld(t, pos->transform().eulerAngles(), 0.1f);
  platform::Tweens::Move(t, pos->transform().position(), 0.1f);
}

void SmoothCamera::BrokenShakeCamera() {
  platform::Camera* cam = mainCamera.get();
  if (!cam) return;
  cam->fieldOfView = 60;
  // Ends a kick still running, as its tweens are bound to this object.
  platform::Tweens::KillTarget(object());
  const platform::Ref<platform::Camera> c = *cam;
  auto set = [c](float v) {
    if (auto* p = c.get()) p->fieldOfView = v;
  };
  // The view narrows from 60 to 56, widens to 64, then snaps back to 60, about 0.06 s in all.
  platform::Tweens::Value(60.0f, 56.0f, 0.03f, set).BindTo(object()).OnComplete([this, set] {
    platform::Tweens::Value(56.0f, 64.0f, 0.03f, set).BindTo(object()).OnComplete([set] { set(60.0f); });
  });
}

// Slides only the viewport's y. CloseMenu starts from the value it is given, so it needs the one
// OpenMenu used, or the view jumps first.
void SmoothCamera::Viewport(float from, float to) {
  const platform::Ref<platform::Camera> c = mainCamera;
  platform::SceneObject& holder = menuTweens.get() ? *menuTweens : object();
  platform::Tweens::Value(from, to, 0.1f, [c](float y) {
    if (auto* p = c.get()) {
      platform::Rect r = p->rect();
      r.y = y;
      p->SetRect(r);
    }
  }).BindTo(holder);
}

void SmoothCamera::OpenMenu(float value) { Viewport(0, value); }
void SmoothCamera::CloseMenu(float value) { Viewport(value, 0); }

platform::Routine SmoothCamera::Shake() {
  _isShake = true;
  constexpr float kDuration = 0.03f, kMagnitude = 0.0001f;
  platform::Transform& t = object().transform();
  const platform::Vec3 start = t.position();
  float elapsed = 0;
  while (elapsed < kDuration) {
    elapsed += platform::Time::delta;
    const float percent = elapsed / kDuration;
    // Full strength for the first three quarters, then a linear fade: the damper is 1 at 0.75 of
    // the duration, 0.5 at 0.875 and 0 from 1 on.
    float damper = 4.0f * percent - 3.0f;
    damper = 1.0f - (damper < 0 ? 0 : damper > 1 ? 1 : damper);
    const float x = (2 * platform::Random::Unit() - 1) * kMagnitude * damper;
    const float y = (2 * platform::Random::Unit() - 1) * kMagnitude * damper;
    // Each offset is added to the start position, so the jitter doesn't build up into a drift.
    t.SetPosition(start + platform::Vec3{x, y, 0});
    co_await platform::NextFrame();
  }
  _isShake = false;
  t.SetPosition(start);
}

}  // namespace game
