#pragma once
// Parts of the city HUD canvas: the battle HUD's three talent buttons, bound
// to the HUD in slot order, the police warning that plays when the police
// car sets off, and the two info bars.
#include <string_view>

#include "platform/core/SceneObject.h"

namespace game {
class InterfaceManager;
}

namespace content {

// The HUD holders the tutorial's masks hide and reveal: the player's values
// and the auto-call-boss switch. The switch is a battle control: it sits in
// the battle head (paths from the HUD's root).
inline constexpr std::string_view kPlayerValueGroup = "playerValueGroup";
inline constexpr std::string_view kBattleHead = "uiBattle";
inline constexpr std::string_view kAutoCallBossSwitch = "autoCallBossSwitch";
inline constexpr std::string_view kAutoCallBossSwitchPath = "uiBattle/autoCallBossSwitch";
// The battle head's reload button, over the magazine.
inline constexpr std::string_view kReloadButton = "reloadButton";

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud);
void AddPoliceWarning(platform::SceneObject& hudRoot);
// The player's and the boss's info bars (name, hp bar and percentage; the
// player's with its hp numbers, the boss's with its strength text).
void AddInfoBars(platform::SceneObject& hudRoot, game::InterfaceManager& hud);
// The floor panel: the floor boxes with their flags and boss marks, the
// capture head, the progress bar with its three marks, the auto-call switch
// and the last floor's notice.
void AddFloorPanel(platform::SceneObject& hudRoot, game::InterfaceManager& hud);
// The level bar, the battle and tower heads with the magazine, the reload
// bar and button and the potion buffs, and the police star row.
void AddBattleControls(platform::SceneObject& hudRoot, game::InterfaceManager& hud);
// Moves the talent buttons, the boss button and the auto-call switch into
// the battle head, where they keep their places: the tower's head hides
// them with the rest of the battle controls.
void MoveBattleButtonsIntoTheBattleHead(platform::SceneObject& hudRoot, game::InterfaceManager& hud);
// The floating layers, the broken-glass overlay and the strength colours;
// placed last so that they draw above the rest of the HUD.
void AddHudLayers(platform::SceneObject& hudRoot, game::InterfaceManager& hud);

}  // namespace content
