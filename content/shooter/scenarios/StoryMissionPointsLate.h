#pragma once
// Stand-in mission point templates of the late story stages
// ("Prefabs/Mission/MissionPoint_00nn"): their trigger points laid along the
// crossing roads of a city ground, with the arrow targets, car stop points,
// dummies and spawn boxes the stages read. Templates the early stages also
// use ("MissionPoint_0013", "MissionPoint_0027") are theirs.
namespace content {

void RegisterStoryMissionPointsLate();

}  // namespace content
