#pragma once
// The city world as "Game" holds it: the controller, the battle director with
// its fighter rosters (player, three buddies, five staff, five police), the
// player's car with its standing points, the HUD canvas and the screens of
// the main road. Until the next-day screen lands, a floor's end moves on to
// the next floor here.
#include <string>

#include "platform/core/SceneObject.h"

namespace content {

inline constexpr const char* kCityHudTemplate = "Prefabs/UI/CityHud";
inline constexpr const char* kEnemyModelPrefix = "Prefabs/Character/Enemy/";
inline constexpr const char* kCharacterModelPrefix = "Prefabs/Character/Character/";

// Places the city world in the open scene; `root` carries the controller.
void PlaceCityWorld(platform::SceneObject& root);
// The fighter model templates and the HUD canvas.
void RegisterCityWorldTemplates();
// The popup layer (the toast and the confirm box) under the parent.
void BuildPopupMessages(platform::SceneObject& parent);
// MD5 of the live city state: floor, shops left, purse, level, car and
// battle status, the car's position (to a centimetre) and every fighter's hp.
std::string CityStateHash();

}  // namespace content
