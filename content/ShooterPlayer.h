#pragma once
// The shooter world's scripted player. Until the shooter world lands its root
// does nothing, so there is nothing to play and no goal to offer.
#include "WorldPlayer.h"

namespace content {

class ShooterPlayer : public WorldPlayer {};

}  // namespace content
