/*
 * Turns relative to the current rotation, so turns made by other code are kept.
 */
#include "fx/RotateObject.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

void RotateObject::OnUpdate() {
  if (rotate) transform().Rotate(platform::Vec3::up(), 7.0f * platform::Time::delta, platform::Space::Self);
}

}  // namespace game
