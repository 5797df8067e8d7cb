#pragma once
// Stand-in mission points of the late story stages
// ("Prefabs/Mission/MissionPoint_nnnn" of dramas 25 to 54), laid out with
// the early stages' mission point builder. "MissionPoint_0013" and
// "MissionPoint_0027", which the early stages share, are registered there.
namespace content {

void RegisterStoryMissionPointsLate();

}  // namespace content
