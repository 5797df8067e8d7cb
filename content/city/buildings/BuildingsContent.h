#pragma once
// The stand-in canvases of the tower, the underground and the spin wheel:
// every reference their screens read, with buttons bound to the screens'
// operations. Tests build them directly; the game finds them as templates.
#include <string_view>

#include "platform/core/SceneObject.h"

namespace game {
class TowerViewHandler;
class UndergroundViewHandler;
class SpinDrawHandler;
}  // namespace game

namespace content {

inline constexpr std::string_view kTowerViewTemplate = "Prefabs/UI/TowerView";
inline constexpr std::string_view kUndergroundViewTemplate = "Prefabs/UI/UndergroundView";
inline constexpr std::string_view kSpinWheelTemplate = "Prefabs/UI/SpinWheel";

// The tower screen with its 20 floors, panels, stock screen and casino games;
// the tower view itself starts hidden.
game::TowerViewHandler& BuildTowerScreen(platform::SceneObject& parent);
// The underground screen with its 100 floor boxes and panels, hidden.
game::UndergroundViewHandler& BuildUndergroundScreen(platform::SceneObject& parent,
                                                     game::TowerViewHandler* tower = nullptr);
// The spin wheel panel with its seven segments and 28 lamps, hidden.
game::SpinDrawHandler& BuildSpinWheel(platform::SceneObject& parent);

// Registers the three templates above.
void RegisterBuildingsContent();

}  // namespace content
