#pragma once
// The talent screen's stand-in canvas: the three slot boxes, one list box
// per talent row under its holder, the detail panel and the markers, with
// buttons bound to the screen's handlers. It starts closed.
#include <string_view>

#include "platform/core/SceneObject.h"

namespace game {
class TalentViewHandler;
}

namespace content {

inline constexpr std::string_view kTalentViewTemplate = "Prefabs/UI/TalentView";

game::TalentViewHandler& BuildTalentView(platform::SceneObject& parent);
void RegisterTalentViewContent();

}  // namespace content
