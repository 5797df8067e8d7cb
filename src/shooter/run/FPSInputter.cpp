/*
 * Tracks a drag by one touch: a press sets both positions, updates then move only Input_V3, and
 * MovedCam brings DownPos up to the finger.
 */
#include "shooter/run/FPSInputter.h"

#include "platform/core/App.h"
#include "platform/ui/Input.h"

namespace game {

void FPSInputter::PointerDown() {
  isPressing = true;
  int32_t count = platform::Input::touchCount();
  // If both touches are right of the middle, index 1 wins; if neither is, fingerNo keeps its
  // earlier value.
  for (int32_t i = 0; i < 2; ++i)
    if (count >= i + 1 && platform::Input::GetTouch(i).position.x > static_cast<float>(platform::App::screenWidth) / 2.0f)
      fingerNo = i;
  if (fingerNo >= count) return;
  platform::Vec2 p = platform::Input::GetTouch(fingerNo).position;
  DownPos = Input_V3 = {p.x, p.y, 0};
}

bool FPSInputter::Current(platform::Vec3& out) const {
  int32_t count = platform::Input::touchCount();
  // With fingerNo 1 and one touch left, this falls back to touch 0.
  int32_t index = count >= fingerNo + 1 ? fingerNo : fingerNo - 1;
  if (index < 0 || index >= count) return false;  // no touch: the last positions stay
  platform::Vec2 p = platform::Input::GetTouch(index).position;
  out = {p.x, p.y, 0};
  return true;
}

void FPSInputter::OnUpdate() {
  if (isPressing) Current(Input_V3);
}

void FPSInputter::MovedCam() {
  if (isPressing) Current(DownPos);
}

// fingerNo is kept for the next press.
void FPSInputter::Reset() {
  isPressing = false;
  DownPos = Input_V3 = {0, 0, 0};
}

}  // namespace game
