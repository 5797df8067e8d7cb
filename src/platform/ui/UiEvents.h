#pragma once
// Routes pointer events (touches, and the mouse while a button is held) to
// UI elements. Each frame, after Input, each pointer is tested against the
// pointer targets (UiGraphic with pointerTarget) of the screen-space
// canvases: the topmost hit wins, by canvas sort order, then by hierarchy
// order (later is on top); elements clipped by a Mask or under a UiGroup
// with blocksPointer off are skipped. When no element is hit, the world
// picker (a physics ray from a camera, connected by the physics layer) may
// name a scene object, whose handlers then get the events.
//
// Per pointer: down -> OnPointerDown (the press goes to the down handler, or
// else the click handler); moving beyond dragThreshold pixels from the press
// -> OnBeginDrag then OnDrag each frame it moves (a press on another object
// than the drag's then gets OnPointerUp and no click); up -> OnPointerUp,
// OnPointerClick when still over the pressed object, OnEndDrag when
// dragging; a cancelled touch gets no click. Enter/exit follow the element
// under a pressed pointer.
#include <cstdint>
#include <functional>

#include "platform/base/Vec2.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class SceneObject;

class UiEvents {
 public:
  using WorldPicker = std::function<SceneObject*(Vec2 screenPoint)>;

  inline static float dragThreshold = 10.0f;  // pixels
  inline static bool enabled = true;

  static void SetWorldPicker(WorldPicker picker);
  // The topmost element that catches the pointer at a screen point, else the
  // world picker's object, else null.
  static SceneObject* Pick(Vec2 screenPoint);
  static SceneObject* PickUi(Vec2 screenPoint);
  static bool IsPointerOverUi(Vec2 screenPoint) { return PickUi(screenPoint) != nullptr; }

  static void Install();
  static void Update();
  static void Clear();
};

}  // namespace platform
