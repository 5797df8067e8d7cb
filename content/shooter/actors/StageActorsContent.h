#pragma once
// Stand-in templates of the shooter stage actors: the random-mission
// templates of the ten maps, treasure-box models and the enemy helicopter.

namespace content {

void RegisterStageActorTemplates();

}  // namespace content
