#pragma once
// The cover screen: the blinking start text, the language choice, the check
// of the score server for a newer application version (with the update
// popup), and on the start button the background load of "Game" behind the
// progress bar. It is the only place that loads a scene.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class CoverViewHandler : public platform::Component {
 public:
  platform::Ref<platform::Label> languageText;
  platform::Ref<platform::Label> startText;
  platform::Ref<platform::SceneObject> startButton;
  platform::Ref<platform::SceneObject> languageGroup;
  platform::Ref<platform::SceneObject> progressBarGroup;
  platform::Ref<platform::Image> progressBar;
  platform::Ref<platform::Label> progressText;
  platform::Ref<platform::SceneObject> versionGroup;
  platform::Ref<platform::SceneObject> versionUIGroup;
  platform::Ref<platform::Dropdown> languageMenu;
  platform::Ref<platform::Image> gameNameImage;  // not used by code

  // Text ids of the language label and the start prompt.
  static constexpr int32_t kLanguageTextId = 4010;
  static constexpr int32_t kStartTextId = 1042;

  void OnCreate() override;
  void OnStart() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // Button handlers bound in the scene.
  void StartButton();
  void CheckVersion();
  void LinkToUpgradeAppButton();
  void ChangeLanguage(platform::Dropdown& in_menu);

  // a x 1000000 + b x 1000 + c of a text "a.b.c" (empty pieces dropped); 0
  // unless there are exactly three pieces; a piece that is no integer counts 0.
  static int64_t VersionValue(std::string_view text);
  // The version file's address for the platform the game runs on.
  static std::string VersionUrl();

 private:
  platform::Routine VersionRoutine();
  platform::Routine LoadGameRoutine();
  void OpenVersionPopup();
  uint64_t menuListener_ = 0;
};

}  // namespace game
