#pragma once
// The opening story's and the town tutorials' stand-ins: the ship yard (the
// tanker with its deck and camera spots, the boat, the quay with the ally's
// and the player's spots, the walk-in area, the gangsters' spots, the bomb,
// the car and its area), the tutorial canvas (speech box, press area, name
// panel, black cover, message box and panels, cinematic bars, the tutorial
// camera) and the first town's tour spots.
#include "platform/base/Vec3.h"

namespace platform {
class SceneObject;
}

namespace game {
class NewTutorScript;
class Map1TutorScript;
}  // namespace game

namespace content {

// The ship yard's quay floor (a solid box, its top at height 0).
inline constexpr platform::Vec3 kQuayCentre{0, -0.5f, 47};
inline constexpr platform::Vec3 kQuaySize{40, 1, 56};

// Registers the ship yard ("Prefabs/City/ShipYard").
void RegisterTownTutorContent();
// The tutorial canvas under a parent.
game::NewTutorScript& PlaceNewTutor(platform::SceneObject& parent);
// The tour's spots on the first town's ground.
game::Map1TutorScript& AddFirstTownTour(platform::SceneObject& ground);

}  // namespace content
