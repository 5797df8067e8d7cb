#pragma once
// Stand-in templates of the shooter stage actors: the random-mission
// templates of the ten maps, treasure-box models and the enemy helicopter.

namespace platform {
class SceneObject;
}

namespace content {

void RegisterStageActorTemplates();
// The stage map's point holder on a city ground: edge and middle start
// points, generation boxes along the roads and the centre.
void AddStageMapPoints(platform::SceneObject& ground, int id);

}  // namespace content
