#pragma once
// The shooter world's player car: seats for the gunner, the driver and the
// tank, the point beside it where the player gets out, its boarding area,
// wreck effect and the driving model. Its model comes from the equipped car.
#include "platform/core/SceneObject.h"

namespace content {

// The car under `root`, parked and hidden until a stage shows it.
void PlacePlayerCar(platform::SceneObject& root);

}  // namespace content
