/*
 * Scales the step by frame time, so the pace does not depend on the frame rate.
 */
#include "fx/RotateTornado.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

void RotateTornado::OnUpdate() { transform().RotateAround(pivot, platform::Vec3::up(), speed * platform::Time::delta); }

}  // namespace game
