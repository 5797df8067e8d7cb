#pragma once
// Stand-in templates of the town's small boss and standing figures: the one
// boss controller "Prefabs/Velk/Boss/BossCon_All", the thirty boss models
// "Prefabs/Velk/SmallBoss/buddy_<id>_boss" (ids 10 x town + 1 to 3) with
// their data, and the standing figure with its encounter zone.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class SceneObject;
}

namespace content {

inline constexpr std::string_view kSmallBossControllerTemplate = "Prefabs/Velk/Boss/BossCon_All";
inline constexpr std::string_view kStandTemplate = "Prefabs/Velk/Prefab/NPC_Stand";

// The town boss ids that have a model: 11, 12, 13, 21, ..., 103.
std::vector<int32_t> SmallBossIds();
void RegisterSmallBossTemplates();
// A standing figure on `root`: character rig, entrance ring, food cart and
// the encounter box that leads the player to it.
platform::SceneObject& BuildStandFigure(platform::SceneObject& root);

}  // namespace content
