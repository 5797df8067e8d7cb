#pragma once
// Stand-ins of the town missions: the ten map boss arenas, the canvas of
// the mission banners and cut-ins, the guide line, and the placement of the
// mission director with them in the shooter's scene.
#include <cstdint>
#include <string_view>

namespace platform {
class SceneObject;
}

namespace content {

inline constexpr std::string_view kCutSceneTemplate = "Prefabs/Velk/Prefab/CutScene";
inline constexpr std::string_view kGuideLineTemplate = "Prefabs/Velk/Prefab/MapGuideLine";
// The banners' canvas order: over the HUD (0) and the shop pages (10), under
// the tutorial overlay (20).
inline constexpr int32_t kCutSceneOrder = 15;

void RegisterTownMissions();
// The director (using the stage registry's soldier, vehicle and order
// templates), the banners' canvas and the guide line, under `root`. Needs
// the shooter stage placed first.
void PlaceTownMissions(platform::SceneObject& root);

}  // namespace content
