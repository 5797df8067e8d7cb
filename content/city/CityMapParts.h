#pragma once
// The city world's parts of a city map template: the shop registry with its
// shops and police stations (stop and enemy points), the respawn and traffic
// points and the next-day point, added onto a given map root.
#include <cstdint>

#include "platform/core/SceneObject.h"

namespace content {

// The player's car and the traffic have layers of their own: the car's
// trigger is there to ram the traffic, so the map's ground, roads and
// barriers (the default layer) are left out of its tests. Names the two
// layers and returns the car's (-1 when no layer is free).
int CityCarLayer();

// Shops stand on a ring of radius 60 around the map's centre, police
// stations on an inner ring; `shops` of at least 3 keeps the car's choice
// of a shop other than the current and the previous one possible.
void AddCityMapParts(platform::SceneObject& mapRoot, int32_t shops = 8, int32_t stations = 2, bool traffic = true);

}  // namespace content
