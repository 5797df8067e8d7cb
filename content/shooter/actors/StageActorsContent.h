#pragma once
// Stand-in templates of the shooter stage actors: the random-mission
// templates of the ten maps, treasure-box models, the enemy helicopter, the
// stage vehicle and the civilians on foot and in cars.
#include <string_view>

#include "platform/base/Vec3.h"

namespace platform {
class SceneObject;
}
namespace game {
class TriggerPointScript;
}

namespace content {

inline constexpr std::string_view kVehicleTemplate = "Prefabs/Velk/Prefab/Vehicle";
inline constexpr std::string_view kVillagerTemplate = "Prefabs/Velk/Prefab/Villager";
inline constexpr std::string_view kVillagerCarTemplate = "Prefabs/Velk/Prefab/VillagerCar";

void RegisterStageActorTemplates();
// A mission template's trigger point under `parent`: a 6 m trigger box, a
// spawn box of `spawnSize`, a marker, walls, a car stop point with its two
// areas and a row of `dummies` dummy items.
game::TriggerPointScript& MakeTriggerPoint(platform::SceneObject& parent, int index, platform::Vec3 at,
                                           float spawnSize, int dummies);
// The stage map's point holder on a city ground: edge and middle start
// points, generation boxes along the roads and the centre.
void AddStageMapPoints(platform::SceneObject& ground, int id);
// A treasure box under `parent` at local `at`: a 2 m trigger the player packs
// by standing in it, showing box model `star`.
void MakeTreasureBox(platform::SceneObject& parent, int index, platform::Vec3 at, int star);

}  // namespace content
