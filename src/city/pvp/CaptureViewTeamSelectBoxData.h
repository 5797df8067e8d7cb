/*
 * Holds the widgets of one selector card, whose press is passed on to the selector together with
 * the card's defender.
 */
#pragma once
// One defender of the team selector.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class CaptureViewTeamSelectBoxData : public platform::Component {
 public:
  void SelectButton();

  // The defender's id, not the card's position; -1 until the selector's Refresh fills it.
  int32_t index = -1;
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Label> dpText;
  platform::Ref<platform::SceneObject> selectButton;
  platform::Ref<platform::SceneObject> selectedGroup;
  platform::Ref<platform::Label> orderIndexText;
};

}  // namespace game
