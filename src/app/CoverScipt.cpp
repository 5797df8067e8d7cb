/*
 * Chooses one index from 0 to 2 and uses it for both the button label and the title picture, so
 * the labels and the chooser's pictures must keep the same order.
 */
#include "app/CoverScipt.h"

#include <string>

#include "app/AppKeys.h"
#include "platform/core/App.h"
#include "platform/device/Preferences.h"

namespace game {

void CoverScipt::SetBtn() {
  int32_t picture = -1;
  // A stored preference shuts out the device language even when out of range: 5 leaves the index
  // at -1 and nothing is changed.
  if (platform::Preferences::HasKey(AppKeys::Lang_Perf)) {
    int32_t chosen = platform::Preferences::GetInt(AppKeys::Lang_Perf);
    // Any other number leaves the scene's label and picture as they are.
    if (chosen >= 0 && chosen <= 2) picture = chosen;
  } else {
    const std::string& system = platform::App::systemLanguage;
    if (system == "ChineseTraditional")
      picture = 1;
    else if (system == "Chinese" || system == "ChineseSimplified")
      picture = 2;
    else
      picture = 0;
  }
  if (picture < 0) return;
  static const char* const kLabels[] = {"Start", "開始", "开始"};
  if (platform::Label* label = StartBtn.get()) label->SetText(kLabels[picture]);
  if (SpriteChooser* title = Title.get()) title->ChangeSpriteWithSize_2D(picture);
}

}  // namespace game
