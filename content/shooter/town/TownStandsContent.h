#pragma once
// The town's stands: the places of every town map's building entrances,
// shop doors, food cart and mission givers with their holder, and, in the
// shooter world, the mission popup and the level-up popup canvases.
#include <string_view>

namespace platform {
class SceneObject;
}

namespace content {

// The standing figure's template, as the actors' content registers it.
inline constexpr std::string_view kTownStandTemplate = "Prefabs/Velk/Prefab/NPC_Stand";
inline constexpr int kTownGiverPlaces = 4;

// Adds the holder of the stands' places to a city ground, after the town
// map's parts (whose car spot, entry point and stand places it takes).
void AddTownStandPlaces(platform::SceneObject& ground, int townId);
// The two popups in the shooter world's scene.
void PlaceTownPopups(platform::SceneObject& root);
// The shooter world places the popups, and the town's mission director (when
// there is one) gets the stand template.
void RegisterTownStandsContent();

}  // namespace content
