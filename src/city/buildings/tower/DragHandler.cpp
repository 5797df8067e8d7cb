#include "city/buildings/tower/DragHandler.h"

#include "city/buildings/tower/TowerViewHandler.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Input.h"

namespace game {

namespace {

bool PointerDown() { return platform::Input::GetMouseButton(0) || platform::Input::touchCount() > 0; }

platform::Vec3 PointerPosition() {
  if (platform::Input::touchCount() > 0) {
    platform::Vec2 p = platform::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  platform::Vec2 p = platform::Input::mousePosition();
  return {p.x, p.y, 0};
}

}  // namespace

bool DragHandler::CanDrag() const {
  if (id != 0) return false;
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  return tower ? tower->CanDrag() : true;
}

void DragHandler::OnPhysicsStep() {
  bool down = PointerDown();
  bool wentDown = down && !wasDown_;
  wasDown_ = down;
  if (down) {
    isHold += platform::Time::fixedStep;
    cameraDragging = CanDrag();
    // A lifted touch leaves no position behind (the mouse's stays where it
    // was), so the coast reads the last one kept here.
    lastPointer_ = PointerPosition();
  }
  if (!cameraDragging) return;
  if (wentDown) {
    isHold = 0;
    _dragOrigin = PointerPosition();
    isDrag = true;
    movementSpeed = dragSpeed;
    return;
  }
  // The movement follows the distance from the touch-down point; after
  // release the last pointer position still counts, so the view coasts.
  platform::Vec3 delta = lastPointer_ - _dragOrigin;
  platform::Camera* cam = platform::Camera::main();
  pos = cam ? cam->ScreenToViewportPoint(delta) : platform::Vec3{};
  move = {0, -pos.y * movementSpeed, 0};
  if (!down) {
    movementSpeed -= movementSpeed * 0.1f;
    isDrag = false;
  }
  if (movementSpeed > 0) {
    float y = transform().position().y;
    if (move.y > 0) {
      if (y < startY + outerTop) transform().Translate(move, platform::Space::World);
    } else if (y > startY + outerBottom) {
      transform().Translate(move, platform::Space::World);
    }
  }
}

}  // namespace game
