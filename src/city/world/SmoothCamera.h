#pragma once
// The city's main camera: the car pose, or the player pose while a battle has
// a focus fighter; an eased offset with the code's zoom and the player's
// two-finger pinch; the viewport raised under a menu; a short field-of-view
// kick for impacts.
#include "data/SceneWiring.h"
#include "city/world/CameraTPS.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace game {

class SmoothCamera : public platform::Component {
 public:
  inline static platform::Ref<SmoothCamera> instance;
  // The scene's one SmoothCamera; null, with the wiring error logged, when it has none.
  static SmoothCamera* Required() { return SceneWiring::Need(instance, "SmoothCamera"); }
  inline static platform::Ref<platform::Camera> mainCamera;

  void OnCreate() override;
  void OnUpdate() override;

  void EnableCamera();
  void DisableCamera();
  void SetZoomValue(float value) { _zoomValue = value; }
  void SetFocusTarget(platform::SceneObject* node);
  // Focus none, extra zoom 0.
  void ResetCamera() {
    SetFocusTarget(nullptr);
    SetZoomValue(0);
  }
  void GoChasePlayer();
  void GoChaseCar();
  void ChasePlayerSight();
  void BrokenShakeCamera();
  void OpenMenu() { OpenMenu(0.3f); }
  void OpenMenu(float value);
  void CloseMenu() { CloseMenu(0.3f); }
  void CloseMenu(float value);
  void ShakeCamera() {}
  void SetFocusRotate(platform::SceneObject* /*node*/) {}
  platform::Routine Shake();

  platform::Ref<platform::SceneObject> menuTweens;
  platform::Ref<platform::SceneObject> rotatePoint;
  bool isFollow = true;
  platform::Ref<platform::SceneObject> _focusTarget;
  platform::Ref<platform::SceneObject> target;
  platform::Vec3 basicOffset{};
  platform::Vec3 offset{};
  float speed = 0.25f;
  float _zoomValue = 0;
  bool _isShake = false;
  float _orthoZoomSpeed = 0.5f;
  float _baseZoomValue = 0;
  float baseCameraSpeed = 0.08f;
  float attackCameraSpeed = 0.025f;
  platform::Ref<CameraTPS> cTPS;
  bool ChasePlayer = false;
  bool ChaseCar = false;

 private:
  void Viewport(float from, float to);
  // Two touches, neither over the UI, no city menu and no tutorial shown.
  static bool PinchAllowed();
  void Pinch();
};

}  // namespace game
