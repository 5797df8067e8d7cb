#pragma once
// The stand-in bullet templates: a trigger hit box on a kinematic body, the
// visible bodies (the ordinary one with its trail; the cannon ball's
// grenade, smoke and flash bodies) and the explosion, stun and smoke clouds.

namespace platform {
class SceneObject;
}

namespace content {

enum class BulletKind { Friendly, Hostile, CannonBall, Rocket, Tracer };

// Builds that kind of bullet on `root`, an inactive template object.
void BuildBullet(platform::SceneObject& root, BulletKind kind);

}  // namespace content
