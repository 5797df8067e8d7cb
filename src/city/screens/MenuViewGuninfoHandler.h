#pragma once
// The equipment menu's gun information popup: the four gun classes with
// their firing figures from the gun table.
#include <vector>

#include "city/screens/GunInfoBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MenuViewGuninfoHandler : public platform::Component {
 public:
  void StartButton();
  void CloseButton();
  void Refresh();

  std::vector<platform::Ref<GunInfoBoxData>> gunInfoBoxes;
};

}  // namespace game
