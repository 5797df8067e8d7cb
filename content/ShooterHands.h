#pragma once
// The shooter players' hands: taps on the screens' buttons, a held button
// (the fire button), the on-screen stick and a drag on the view pad, all
// through the input system, so the game's own controls decide what a touch
// does. Fingers: taps 0, the stick 1, a held button 2, the view pad 3.
//
// The view pad follows the later of the first two touches on the right half
// of the screen when it is pressed, and from then on the touch at that
// index: so the pad's finger goes down as the first or second and is put
// down again whenever a finger before it was lifted.
#include <string_view>
#include <vector>

#include "PlayerInput.h"
#include "platform/base/Vec2.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class TextInput;
}

namespace content {

class ShooterHands {
 public:
  static constexpr int32_t kHoldFinger = 2;
  static constexpr int32_t kPadFinger = 3;
  // A drag of at most this many pixels a frame, as a thumb moves.
  static constexpr float kPadStep = 120.0f;

  // Taps the button when it is on screen and nothing lies over it; false
  // (nothing sent) otherwise.
  bool Tap(platform::SceneObject* button);
  bool Tap(std::string_view path) { return Tap(PlayerInput::FindByPath(path)); }
  // Types into a text field as the keyboard does: it clears the field, types
  // the whole text and ends the edit. False when the field is not on screen.
  bool Type(platform::TextInput& field, std::string_view text);
  // Holds the button down (once) while it is on top; false when it is not on
  // screen, and the finger is lifted.
  bool Hold(platform::SceneObject* button);
  void ReleaseHold();
  bool holding() const { return holdDown_; }

  // The stick towards `direction` (x right, y up, length up to 1); a zero
  // direction keeps the finger on the stick's centre.
  bool Stick(std::string_view path, platform::Vec2 direction);
  void ReleaseStick();

  // Drags the view pad by this many pixels (x right, y up) this frame; false
  // when the pad is not on screen. The finger goes down on a free spot of the
  // pad first and starts over from there near the pad's edge.
  bool Drag(platform::SceneObject* pad, platform::Vec2 pixels);
  void ReleasePad();
  bool padDown() const { return padDown_; }

  // Every finger up.
  void ReleaseAll();

 private:
  void Lifted(int32_t finger);
  void Pressed(int32_t finger);
  // Where the pad's finger goes down: a spot the pad itself would take.
  static bool PadSpot(platform::SceneObject& pad, platform::Vec2& at);

  PlayerInput input_;
  std::vector<int32_t> order_;  // fingers down, in the order they went down
  bool holdDown_ = false;
  platform::Ref<platform::SceneObject> holdOn_;
  double tappedAt_ = -1;  // a tap's finger stays down into the next frame
  bool padDown_ = false;
  size_t padIndex_ = 0;  // its place among the touches when it went down
  platform::Vec2 padAt_{};
};

}  // namespace content
