#pragma once
// The city world's parts of a city map template: the shop registry with its
// shops and police stations (stop and enemy points), the respawn and traffic
// points and the next-day point, added onto a given map root.
#include <cstdint>

#include "platform/core/SceneObject.h"

namespace content {

// Shops stand on a ring of radius 60 around the map's centre, police
// stations on an inner ring; `shops` of at least 3 keeps the car's choice
// of a shop other than the current and the previous one possible.
void AddCityMapParts(platform::SceneObject& mapRoot, int32_t shops = 8, int32_t stations = 2, bool traffic = true);

}  // namespace content
