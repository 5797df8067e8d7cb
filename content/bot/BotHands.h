#pragma once
// A bot's hands: the only way a scripted player acts on the game. Every move
// goes through the input system as a player's touches and keys would (taps
// on buttons and world points, the on-screen stick, long presses, typing on
// the on-screen keyboard), so the UI's own hit tests and handlers decide
// what it does. A tap is sent only when it would reach its button (nothing
// lies over it, it is active and interactable) and when the previous tap
// had time to land; callers simply ask again on a later frame.
//
// Call Update() once a frame before the engine steps (it lifts holds that
// are due).
#include <cstdint>
#include <string_view>

#include "PlayerInput.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

namespace platform {
class Camera;
class SceneObject;
class TextInput;
}  // namespace platform

namespace content {

class BotHands {
 public:
  // Game seconds a tap is given to land (the input system spreads it over
  // two frames, a screen may need a frame to answer) before the next one.
  static constexpr float kTapGap = 0.25f;
  // The finger a long press uses (taps use PlayerInput::kTapFinger, the stick its own).
  static constexpr int32_t kHoldFinger = 2;

  // Lifts a long press whose time is over.
  void Update();

  // True when a tap now would reach `button` (see PlayerInput::IsOnTop).
  static bool CanTap(platform::SceneObject* button);
  // Taps the centre of `button`; false (nothing sent) when it cannot be
  // tapped or the last tap is still landing.
  bool Tap(platform::SceneObject* button);
  // Taps `button` at a point of it that shows: its centre, else the first
  // point of a 9 x 9 grid over its rectangle where nothing lies over it (a finger
  // on the part of a button another one leaves uncovered). False when no
  // point of it can be reached or the last tap is still landing.
  bool TapShown(platform::SceneObject* button);
  // The screen point TapShown would tap, false when none.
  static bool ShownPoint(platform::SceneObject* button, platform::Vec2& at);
  // Taps a bar (a volume bar, any element that catches the pointer) at
  // `fraction` of its width from its left end, half way up; false when that
  // point does not show the bar or the last tap is still landing.
  bool TapAlong(platform::SceneObject* bar, float fraction);
  // The same for the button at an object path (PlayerInput::FindByPath).
  bool TapPath(std::string_view path);
  // Taps where a world point shows through `camera` (the main one when null).
  bool TapWorld(platform::Vec3 point, const platform::Camera* camera = nullptr);
  // Taps the screen point `at` when what a touch there reaches (a HUD
  // control first, then a world object's collider, then the screen's touch
  // area) is `object` or lies under it; false when something else would
  // take the tap or the last tap is still landing.
  bool TapPicked(platform::Vec2 at, const platform::SceneObject& object);
  static bool Picks(platform::Vec2 at, const platform::SceneObject& object);
  // Presses `button` and keeps the finger down for `seconds` of game time.
  bool Hold(platform::SceneObject* button, float seconds);
  bool holding() const { return holdUntil_ >= 0; }
  // Drags a finger from the centre of `view` (or, when something lies over
  // it, the first point where the view shows) by `pixels` (x right, y up),
  // kSwipeStep pixels a frame, then lifts it, as a finger scrolls a list.
  // False when the view is not shown or another gesture is under way.
  bool Swipe(platform::SceneObject* view, platform::Vec2 pixels);
  // The same from a screen point, for a view without a UI rectangle (a
  // world seen through a camera), the finger held still at the end for
  // `hold` game seconds before it lifts.
  bool SwipeFrom(platform::Vec2 at, platform::Vec2 pixels, float hold = 0);
  bool swiping() const { return swipeLeft_.x != 0 || swipeLeft_.y != 0 || swipeDown_; }
  static constexpr float kSwipeStep = 40;

  // The on-screen stick at `path` pushed towards `direction` (a fraction of
  // its size per axis); false when it is not on screen.
  bool Stick(std::string_view path, platform::Vec2 direction) { return input_.HoldStick(path, direction); }
  void ReleaseStick() { input_.ReleaseStick(); }
  bool holdingStick() const { return input_.holdingStick(); }

  // Types into a text field with the on-screen keyboard: the field is
  // focused, its old text replaced with `text`, and editing ended (as the
  // keyboard's done key does). False when the field is not shown or not
  // interactable.
  static bool Type(platform::TextInput& field, std::string_view text);

  // True once the last tap had its time to land.
  bool ready() const;
  int64_t taps() const { return taps_; }

 private:
  PlayerInput input_;
  float lastTap_ = -100;
  float holdUntil_ = -1;
  bool swipeDown_ = false;
  platform::Vec2 swipeAt_{}, swipeLeft_{};
  float swipeHold_ = 0;
  int64_t taps_ = 0;
};

}  // namespace content
