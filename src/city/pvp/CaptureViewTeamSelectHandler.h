#pragma once
// The defender selector: up to four unlocked defenders in the order chosen.
// The choice is edited here and written to the team only on confirm.
#include <cstdint>
#include <vector>

#include "city/pvp/CaptureViewTeamSelectBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class CaptureViewTeamHandler;

class CaptureViewTeamSelectHandler : public platform::Component {
 public:
  void OpenButton();
  void CloseButton();
  void Refresh();
  void RefreshOrder();
  void SelectButton(int32_t in_index);
  CaptureViewTeamSelectBoxData* getBoxData(int32_t in_index) const;
  bool hasSelected(int32_t in_index) const;
  bool CanSelect() const;
  void ConfirmButton();

  platform::Ref<platform::SceneObject> group;
  std::vector<platform::Ref<CaptureViewTeamSelectBoxData>> boxes;
  std::vector<int32_t> tempSelectedIndexs;
  // The panel refreshed on confirm (the capture map's team panel when unset).
  platform::Ref<CaptureViewTeamHandler> teamHandler;
};

}  // namespace game
