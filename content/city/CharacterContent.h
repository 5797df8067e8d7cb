#pragma once
// The character models both worlds' rigs swap in ("Prefabs/Character/Enemy/..."
// and "Prefabs/Character/Character/..."), the skin and mask textures, and the
// rig of a fighter object. Small stand-ins: a skinned body, a head point, an
// attack point, the six equipment slots (guns with a muzzle) and an animator
// with the states the fighters play.
#include <string>

#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "platform/core/SceneObject.h"

namespace content {

void RegisterCharacterTemplates();
// The rig on a fighter or character object: its muzzle flash and hit
// effects, a first copy of the model at `modelPath` (when it exists), bound.
game::HumanBodyNode& AddCharacterRig(platform::SceneObject& object, const std::string& modelPath);
// The same for an enemy: the model "Prefabs/Character/Enemy/<model>" put in
// by the rig, its tap receivers aiming at `fighter`.
game::HumanBodyNode& AddEnemyRig(platform::SceneObject& object, game::HumanController& fighter,
                                 const std::string& model);

}  // namespace content
