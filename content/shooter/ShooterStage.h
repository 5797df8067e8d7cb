#pragma once
// The shooter world as "Game" holds it for a stage run: the run controller
// with its actor templates, the stage HUD, the player (under the body it
// moves), the bullet factory, coins, spawner, the world map, the base room
// and the ads front, with the stand-in stage and its target range.
#include <string>

namespace content {

// The shooter world's root object.
inline constexpr const char* kShooterRootObject = "KavoCenter";

class StandInStage;
class StandInTargetRange;

// Places it all under the shooter world's root object.
void PlaceShooterStage();
// The stand-in stage and range placed last (null before).
StandInStage* PlacedStage();
StandInTargetRange* PlacedRange();
// MD5 of the live run: the run's stage and progress, the player and every
// registered NPC, vehicle and trigger, in a fixed text form.
std::string ShooterStateHash();

}  // namespace content
