#pragma once
// The stand-in canvases of the capture map (its four locations, battle log,
// defender roster, defender team with its selector, capture leaderboard),
// the capture result panel and the settings screen's leaderboards: every
// reference their screens read, with buttons bound to the screens'
// operations. Tests build them directly; the game finds them as templates.
#include <string_view>

#include "platform/core/SceneObject.h"

namespace game {
class CaptureViewHandler;
class CapturePvpResultHandler;
class SettingViewHandler;
}  // namespace game

namespace content {

inline constexpr std::string_view kCaptureViewTemplate = "Prefabs/UI/CaptureView";
inline constexpr std::string_view kCapturePvpResultTemplate = "Prefabs/UI/CapturePvpResult";
inline constexpr std::string_view kSettingViewTemplate = "Prefabs/UI/SettingView";

// The capture map with all its panels; the screen starts closed.
game::CaptureViewHandler& BuildCaptureScreen(platform::SceneObject& parent);
// The result panel, hidden.
game::CapturePvpResultHandler& BuildCapturePvpResult(platform::SceneObject& parent);
// The settings screen's root and its leaderboard panel, both hidden.
game::SettingViewHandler& BuildSettingView(platform::SceneObject& parent);

// Registers the three templates above.
void RegisterPvpContent();

}  // namespace content
