#pragma once
// The town: the parts every city ground carries as a town map (gates,
// entry and face points, barriers, labels, gate camera points, road
// overlays, the player's and the car's places and the mission stands'
// places), and for the `town` setting the town director with the town map
// screen canvas, its city points and the town info page.
#include <string_view>

namespace platform {
class SceneObject;
}
namespace game {
class SkillPageScript;
}

namespace content {

// Runs the shooter world's town instead of its stages (game-run --town).
inline constexpr std::string_view kTownSetting = "town";
// The side names of a map's gates: each holds one side letter.
inline constexpr const char* kGateNames[4] = {"North_Gate", "South_Gate", "East_Gate", "West_Gate"};
inline constexpr int kStandPlaces = 4;
inline constexpr const char* kStandPlacePrefix = "StandPlace_";
// Where the gates stand: this far from the map's centre along its roads.
inline constexpr float kGateReach = 67;

bool TownChosen();
// Adds the town map's parts to a city ground (after its point holder).
void AddTownMapParts(platform::SceneObject& ground, int townId);
// Registers the town world's parts: the shooter world plays the town when
// the town setting is on.
void RegisterTownMaps();
// The skill tree's page on `page` (the town map screen's and the base room's).
void BuildSkillPage(platform::SceneObject& page, game::SkillPageScript& s);
// The town director, the map screen and the page, under the shooter root.
void PlaceTown(platform::SceneObject& root);

}  // namespace content
