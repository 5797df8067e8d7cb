#include "fx/SimpleRotator.h"

#include "platform/Time.h"
#include "platform/Transform.h"

namespace game {

void SimpleRotator::OnUpdate() {
  transform().Rotate(platform::Vec3::up(), speed * platform::Time::delta, platform::Space::World);
}

}  // namespace game
