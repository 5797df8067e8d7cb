#pragma once
// The city world's scripted player. The city plays itself (the car drives,
// battles run); until the city world lands there is nothing to press and no
// goal to offer, so it only lets the run go on.
#include "WorldPlayer.h"

namespace content {

class CityPlayer : public WorldPlayer {};

}  // namespace content
