#pragma once
// What one tutorial index hides, shows, dims and restores of the HUD; the
// lists are scene data.
#include <string>
#include <vector>

#include "fx/BaseBoxData.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

struct TutorialInterfaceData {
  // A label for the scene editor only.
  std::string typeName;
  std::vector<platform::Ref<platform::SceneObject>> inactiveUIs;
  std::vector<platform::Ref<platform::SceneObject>> activeUIs;
  // Dimmed: alpha 0.3, not interactable, outline off.
  std::vector<platform::Ref<BaseBoxData>> inactiveUIBoxes;
  // Restored: alpha 1, interactable, outline on.
  std::vector<platform::Ref<BaseBoxData>> activeUIBoxes;
};

}  // namespace game
