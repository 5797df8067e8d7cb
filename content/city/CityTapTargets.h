#pragma once
// The city canvas's buttons a player taps that its screens' stand-ins lack:
// the new-account screen's confirm, the daily reward's claim and close, and
// the HUD's tower, settings and underground buttons; then every stacked button of the canvas gets a
// place of its own (TapTargets), so each screen can be played by touch.
namespace platform {
class SceneObject;
}

namespace content {

class CityTapTargets {
 public:
  // The setup screen's and the daily reward's buttons, by name.
  static constexpr const char* kSetupConfirm = "confirmButton";
  static constexpr const char* kDailyGet = "getButton";
  static constexpr const char* kDailyClose = "closeButton";
  static constexpr const char* kSettingsOpen = "settingButton";
  static constexpr const char* kSettingsClose = "settingCloseButton";
  static constexpr const char* kUndergroundOpen = "undergroundButton";

  static void Add(platform::SceneObject& canvas);
};

}  // namespace content
