#pragma once
// Stand-in templates of the story bosses under "Prefabs/Velk/Boss/" and of
// the boss missile. Which boss class each template carries:
//   BossCon_A               boss A (volleys and the jump)
//   BossCon_B               boss B (heavy shot and summons)
//   BossCon_D               boss D (the tank that becomes a robot)
//   BossCon_G               boss C (three bodies)
//   BossCon_J               boss E (the cannon fortress)
//   BossCon_Four1 .. Four4  the four that fight together: mage, snake man,
//                           cat girl, clown
// The town's small boss ("BossCon_All") comes with its own content.
#include <string>
#include <string_view>

namespace platform {
class SceneObject;
}

namespace content {

inline constexpr std::string_view kBossFolder = "Prefabs/Velk/Boss/";
inline constexpr std::string_view kBossMissileTemplate = "Prefabs/Velk/Boss/BossMissile";

inline std::string BossTemplatePath(std::string_view name) { return std::string(kBossFolder) + std::string(name); }

void RegisterBossTemplates();
// The boss missile: three bodies with trigger relays, its shoot-down hit box
// and the explosion. A boss that fires missiles copies this.
void BuildBossMissile(platform::SceneObject& root);

}  // namespace content
