#pragma once
// Pointer event data and the handler interfaces that components implement to
// receive events from UiEvents. An event goes to the nearest object, from the
// hit element up through its ancestors, that has a live component with the
// handler; every such component on that object receives it, in component
// order.
#include <cstdint>

#include "platform/base/Vec2.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

enum class PointerButton : uint8_t { Left, Right, Middle };

struct PointerEventData {
  int32_t pointerId = 0;     // touch finger id; -1, -2, -3 for the mouse buttons
  PointerButton button = PointerButton::Left;
  Vec2 position;             // screen pixels, origin bottom-left
  Vec2 delta;                // movement since the last frame
  Vec2 pressPosition;
  float pressTime = 0.0f;    // Time::unscaledNow at the press
  int32_t clickCount = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<SceneObject> hit;          // the element under the pointer
  Ref<SceneObject> pressHit;     // the element under the pointer at the press
  Ref<SceneObject> pointerPress; // the object that got the press (down or click handler)
  Ref<SceneObject> pointerDrag;  // the object that gets the drag
  Ref<SceneObject> pointerEnter; // the object the pointer is over
  bool used = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace platform
