#pragma once
// Parts of the city HUD canvas: the battle HUD's three talent buttons, bound
// to the HUD in slot order, the police warning that plays when the police
// car sets off, and the two info bars.
#include "platform/core/SceneObject.h"

namespace game {
class InterfaceManager;
}

namespace content {

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud);
void AddPoliceWarning(platform::SceneObject& hudRoot);
// The player's and the boss's info bars (name, hp bar and percentage; the
// player's with its hp numbers, the boss's with its strength text).
void AddInfoBars(platform::SceneObject& hudRoot, game::InterfaceManager& hud);

}  // namespace content
