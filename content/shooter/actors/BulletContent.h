#pragma once
// The stand-in bullet templates: a trigger hit box on a kinematic body, the
// visible bodies (the ordinary one with its trail; the cannon ball's
// grenade, smoke and flash bodies) and the explosion, stun and smoke clouds.

namespace platform {
class SceneObject;
}

namespace content {

enum class BulletKind { Friendly, Hostile, CannonBall, Rocket, Tracer };

// The fastest bullets set up by distance (which keep the template's hit box):
// the player's gun shots and the small bosses' directed shots, metres a second.
inline constexpr float kFriendlyDistanceSpeed = 200.0f;
inline constexpr float kHostileDistanceSpeed = 15.0f;

// Builds that kind of bullet on `root`, an inactive template object.
void BuildBullet(platform::SceneObject& root, BulletKind kind);

}  // namespace content
