#pragma once
// Stand-in templates of the shooter stage run: the car models, the player
// character with its named parts, the stage HUD with every widget the HUD
// binds, and sample colliders the player's aim and triggers recognise.
#include <string>
#include <string_view>

#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/MiniMap.h"

namespace platform {
class SceneObject;
}

namespace content {

inline constexpr std::string_view kPlayerTemplate = "Prefabs/Velk/Prefab/Player";
inline constexpr std::string_view kStageHudTemplate = "Prefabs/Velk/Prefab/StageHud";
inline constexpr std::string_view kEnemyDummyTemplate = "Prefabs/Velk/Prefab/enemy_Dummy";
inline constexpr std::string_view kWallTemplate = "Prefabs/Velk/Prefab/Wall_block";
inline constexpr std::string_view kTreasureBoxTemplate = "Prefabs/Velk/Prefab/TreasureBox";
// Models 0 to 15; each has a driver's seat and three gunner seats.
inline constexpr int kCarModels = 16;
inline constexpr int kCarSeats = 4;

void RegisterShooterRunTemplates();

// A minimap on `display`: its map camera, icon holder and centre marker
// under it, and an icon for each tag the town and the stages use.
game::MiniMap& PlaceMiniMap(platform::SceneObject& display, const std::string& name);
// A camera director under `parent`: its pivot, the carrier with its camera
// and the look-at marker; `cityView` makes it the city view's director,
// whose carrier's camera takes the snapshots.
game::BetterCameraManager& PlaceCameraDirector(platform::SceneObject& parent, const std::string& name, bool cityView);

}  // namespace content
