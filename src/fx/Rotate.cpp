/*
 * Writes all three stored angles each frame, so a rotation set from elsewhere is overwritten.
 */
#include "fx/Rotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

void Rotate::OnStart() { angle = transform().eulerAngles(); }

void Rotate::OnUpdate() {
  angle.y += 100.0f * platform::Time::delta;
  transform().SetEulerAngles(angle);
}

}  // namespace game
