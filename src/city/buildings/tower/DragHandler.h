#pragma once
// The tower view's vertical drag: the view moves by the pointer's distance
// from where it went down, coasts with a decaying speed after release and
// stops at the tower's ends. The hold time is the tower's tap guard: a tap
// that ends a press longer than 0.1 s does nothing.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace game {

class DragHandler : public platform::Component {
 public:
  void OnPhysicsStep() override;

  // False for a handler whose id is not 0, else whether no tower panel is open.
  bool CanDrag() const;

  int32_t id = 0;
  float startY = 1000;
  float dragSpeed = 2;
  platform::Vec3 _dragOrigin;
  bool cameraDragging = true;
  float outerTop = -10;
  float outerBottom = 10;
  double isHold = 0;
  float movementSpeed = 0;
  bool isDrag = false;
  platform::Vec3 pos;
  platform::Vec3 move;

 private:
  bool wasDown_ = false;
  platform::Vec3 lastPointer_;
};

}  // namespace game
