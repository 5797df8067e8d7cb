/*
 * Scales the turn by frame time, so the speed does not depend on frame rate.
 */
#include "fx/SimpleRotator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

void SimpleRotator::OnUpdate() {
  transform().Rotate(platform::Vec3::up(), speed * platform::Time::delta, platform::Space::World);
}

}  // namespace game
