/*
 * Eases local x towards `endX` each frame; `_hasWait` holds the slide through both timed pauses.
 */
#include "app/TestAnimation.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace game {

void TestAnimation::SetX(float x) {
  auto p = transform().localPosition();
  p.x = x;
  transform().SetLocalPosition(p);
}

void TestAnimation::OnStart() { SetX(startX); }

void TestAnimation::OnUpdate() {
  if (_hasWait) return;
  const float x = transform().localPosition().x;
  // Steps of 5% only approach endX (55, 53.2, 51.49...), so 20 or less counts as arrived.
  if (x > endX + 1) {
    SetX(x + (endX - x) * 0.05f);
    return;
  }
  _hasWait = true;
  Schedule("rest", 2.0f, [this] {
    SetX(startX);
    Schedule("again", 1.0f, [this] { _hasWait = false; });
  });
}

}  // namespace game
