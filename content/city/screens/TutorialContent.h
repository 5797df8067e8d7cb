#pragma once
// The stand-in canvas of the city tutorial: the layer with its focus frame,
// arrow, message box and tutor, the two next buttons bound to NextButton,
// the three message heights, the story camera, the tutor's and the opening
// character's animations, and one mask record per tutorial index.
#include <string_view>

#include "platform/core/SceneObject.h"

namespace game {
class TutorialManager;
}

namespace content {

inline constexpr std::string_view kTutorialTemplate = "Prefabs/UI/Tutorial";
// The opening character's clip, in seconds.
inline constexpr float kCharacterOpeningLength = 3.0f;

// The layer, the frame and the message box start hidden.
game::TutorialManager& BuildTutorial(platform::SceneObject& parent);

// The masks of each tutorial index over the HUD: the player's values stay
// hidden until the third tutorial, the auto-call-boss switch until the last
// one of the chain.
void FillTutorialMasks(game::TutorialManager& tutorial, platform::SceneObject& hudRoot);

void RegisterTutorialContent();

}  // namespace content
