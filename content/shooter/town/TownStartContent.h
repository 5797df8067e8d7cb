#pragma once
// What the town run's start needs beside the town: the view-quality chooser
// with its panel and two choices, the opening story's controller (inactive
// until a tutorial runs) and the town's page hub, so that the start follows
// the profile's tutorial status.
namespace platform {
class SceneObject;
}

namespace content {

// Names of the chooser's objects, as a player's taps find them.
inline constexpr const char* kChooserCanvas = "ViewQualityCanvas";
inline constexpr const char* kChooserUse = "ViewQualityCanvas/SSAOsetter/Use";
inline constexpr const char* kChooserNotUse = "ViewQualityCanvas/SSAOsetter/NotUse";
inline constexpr const char* kTutorCanvas = "NewTutorCanvas";
// A developer option (game-run --mission ID): the town run starts with its
// mission progress at ID, a normal mission id or a map boss's, in the town
// that id is dealt to, with the tutorials done.
inline constexpr const char* kMissionSetting = "mission";

// Places them and hands them to the root's town start, whose scene settings
// it clears (or, for the mission setting, sets to go to the town).
void PlaceTownStart(platform::SceneObject& root);

}  // namespace content
