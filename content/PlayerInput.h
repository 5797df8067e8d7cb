#pragma once
// The scripted player's hands: everything goes through the input system, as
// a player's touches would, so the UI's own hit tests and handlers decide
// what a touch does. Taps use finger 0, the stick finger 1.
#include <string>
#include <string_view>

#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace content {

class PlayerInput {
 public:
  static constexpr int32_t kTapFinger = 0;
  static constexpr int32_t kStickFinger = 1;

  // A live object by path: names from a root object separated by '/'
  // ("CoverCanvas/StartButton"); a single name finds the first live object
  // of that name anywhere. Null when none is active.
  static platform::SceneObject* FindByPath(std::string_view path);

  // Taps the centre of the Button at `path` on screen; false (nothing sent)
  // when there is no such active, interactable button with a rectangle.
  static bool PressButton(std::string_view path);
  // The same for a Button object already at hand.
  static bool PressButton(platform::SceneObject& object);
  // True when a tap at the centre of the Button on `object` would reach that
  // button: it is active, interactable, and nothing that catches the pointer
  // lies over its centre. Within a look (BotLook) each button is asked once.
  static bool IsOnTop(platform::SceneObject& object);
  // Taps where a world point shows through `camera` (the main camera when
  // null); false when there is no camera or the point is behind it.
  static bool TapWorldPoint(platform::Vec3 world, const platform::Camera* camera = nullptr);
  // Down and up at a screen point; the input system spreads them over two frames.
  static void TapScreenPoint(platform::Vec2 screen);

  // Holds the on-screen stick at `path` towards `direction`: the offset of
  // the finger from the stick's centre as a fraction of its size per axis
  // (x right, y up). The first call puts the finger down on the centre, later
  // calls move it. False when the stick is not on screen.
  bool HoldStick(std::string_view path, platform::Vec2 direction);
  // Lifts the stick finger (nothing when it is not down).
  void ReleaseStick();
  bool holdingStick() const { return holding_; }

 private:
  bool holding_ = false;
  std::string stickPath_;
};

}  // namespace content
