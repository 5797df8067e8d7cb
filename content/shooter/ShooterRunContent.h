#pragma once
// Stand-in templates of the shooter stage run: the car models, the player
// character with its named parts, the stage HUD with every widget the HUD
// binds, and sample colliders the player's aim and triggers recognise.
#include <string_view>

namespace content {

inline constexpr std::string_view kPlayerTemplate = "Prefabs/Velk/Prefab/Player";
inline constexpr std::string_view kStageHudTemplate = "Prefabs/Velk/Prefab/StageHud";
inline constexpr std::string_view kEnemyDummyTemplate = "Prefabs/Velk/Prefab/enemy_Dummy";
inline constexpr std::string_view kWallTemplate = "Prefabs/Velk/Prefab/Wall_block";
inline constexpr std::string_view kTreasureBoxTemplate = "Prefabs/Velk/Prefab/TreasureBox";
inline constexpr int kCarModels = 10;

void RegisterShooterRunTemplates();

}  // namespace content
