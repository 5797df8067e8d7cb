#pragma once
// The stand-in soldier of the shooter stages: body collider and rigid body,
// navigation agent, the enemy-style body on its rig and the hidden ally
// model, the aiming and muzzle
// points, the hit-point bar anchor, the shadow, the order folder and the
// blood, stun, smoke, money and coin effects.

namespace platform {
class SceneObject;
}

namespace game {
class NPCorder;
}

namespace content {

// Builds the soldier on `root` (which gets the NPCScript) and returns it;
// the character templates must be registered.
platform::SceneObject& BuildSoldier(platform::SceneObject& root);
// The templates soldiers load by path: the second boss's body.
void RegisterSoldierTemplates();
// An order paper object under `parent`.
game::NPCorder& BuildOrderPaper(platform::SceneObject& parent);

}  // namespace content
