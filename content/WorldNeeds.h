#pragma once
// What each world's "Game" scene must hold: the run's services, then the
// world's own screens and scene singletons (the objects other code reaches
// through their `instance`).
#include <vector>

#include "Worlds.h"

namespace content {

std::vector<SceneNeed> ServiceNeeds();
std::vector<SceneNeed> CityNeeds();
std::vector<SceneNeed> ShooterNeeds();

}  // namespace content
