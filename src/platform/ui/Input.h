#pragma once
// Touches, mouse buttons, keys and named axes as the player's device reports them.
// Tests and the runner inject events at any time; the Input system at the
// start of the next frame turns them into that frame's state, which holds
// for the whole frame. A press and a release of the same pointer injected
// for one frame are spread over two frames (down, then up), as a device
// would report them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vec2.h"

namespace platform {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

// The keys the game's developer scenes read (a phone has no keyboard).
enum class KeyCode : int32_t { Escape = 27, Space = 32, F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

struct Touch {
  int32_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;        // screen pixels, origin bottom-left
  Vec2 deltaPosition;   // since the last frame
  float deltaTime = 0;  // unscaled seconds since the last change
};

class Input {
 public:
  // Injection (applied at the next frame's Input phase).
  static void PressTouch(int32_t fingerId, Vec2 position);
  static void MoveTouch(int32_t fingerId, Vec2 position);
  static void ReleaseTouch(int32_t fingerId);
  static void CancelTouch(int32_t fingerId);
  static void SetMousePosition(Vec2 position);
  static void PressMouse(int32_t button, Vec2 position);
  static void PressMouse(int32_t button) { PressMouse(button, mousePositionPending()); }
  static void ReleaseMouse(int32_t button);
  static void SetAxis(std::string name, float value);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);

  // This frame's state.
  static int32_t touchCount();
  static Touch GetTouch(int32_t index);
  static const std::vector<Touch>& touches();
  static bool GetMouseButtonDown(int32_t button);
  static bool GetMouseButton(int32_t button);
  static bool GetMouseButtonUp(int32_t button);
  static Vec2 mousePosition();
  static Vec2 mouseDelta();
  static float GetAxis(std::string_view name);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Any touch or mouse button went down / up this frame.
  static bool AnyPointerPressed();
  static bool AnyPointerReleased();
  // The primary pointer: mouse button 0 or the first touch.
  static bool PrimaryDown();
  static bool PrimaryHeld();
  static bool PrimaryUp();
  static Vec2 primaryPosition();

  // The frame step (registered as the Input system on first use).
  static void Update();
  static void Clear();
  static void Install();

 private:
  static Vec2 mousePositionPending();
};

}  // namespace platform
