#pragma once
// The capture defender roster: twelve defenders unlocked strictly in table
// order (free, for coins or for diamonds) and levelled with coins to 20.
#include <cstdint>
#include <vector>

#include "city/pvp/CaptureViewDefenderBoxData.h"
#include "city/pvp/CaptureViewDefenderDetailBox.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class CaptureViewDefenderHandler : public platform::Component {
 public:
  void OpenButton();
  void CloseButton();
  void Refresh();
  void SelectedBoxButton(int32_t in_index);

  platform::Ref<platform::SceneObject> group;
  std::vector<platform::Ref<CaptureViewDefenderBoxData>> boxes;
  int32_t selectedBoxIndex = 0;
  platform::Ref<CaptureViewDefenderDetailBox> detailBox;
  platform::Ref<platform::SceneObject> selectedImage;
};

}  // namespace game
