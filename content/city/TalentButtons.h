#pragma once
// The battle HUD's three talent buttons, bound to the HUD in slot order.
#include "platform/core/SceneObject.h"

namespace game {
class InterfaceManager;
}

namespace content {

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud);

}  // namespace content
