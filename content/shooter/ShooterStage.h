#pragma once
// The shooter world as "Game" holds it for a stage run: the run controller
// with its actor templates, the stage HUD, the player (under the body it
// moves), the bullet factory, coins, spawner, the world map, the base room
// and the ads front, and the stage scenario frame with its actor templates.
#include <string>

namespace content {

// The shooter world's root object.
inline constexpr const char* kShooterRootObject = "KavoCenter";

// Places it all under the shooter world's root object.
void PlaceShooterStage();
// MD5 of the live run: the run's stage and progress, the player, every
// registered NPC, vehicle and trigger, the registry's soldiers, vehicles and
// civilians, and the mission's points with their teams, in a fixed text form.
std::string ShooterStateHash();

}  // namespace content
