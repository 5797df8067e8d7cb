#pragma once
// Parts of the city HUD canvas: the battle HUD's three talent buttons, bound
// to the HUD in slot order, and the police warning that plays when the
// police car sets off.
#include "platform/core/SceneObject.h"

namespace game {
class InterfaceManager;
}

namespace content {

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud);
void AddPoliceWarning(platform::SceneObject& hudRoot);

}  // namespace content
