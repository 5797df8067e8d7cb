/*
 * Holds the box's widgets and its pending callback as plain data; PopupMessageHandler fills them
 * and tests each widget before use.
 */
#pragma once
// The confirm box of the popup service.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class PopupMessageBoxData : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Label> contant;
  platform::Ref<platform::Button> confirmButton;
  platform::Ref<platform::Button> cancelButton;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<platform::Label> confirmText;
  platform::Ref<platform::Label> cancelText;
  // Paired by index with valueText. A request with exactly one value uses the single pair below
  // instead.
  std::vector<platform::Ref<platform::Image>> valueImage;
  std::vector<platform::Ref<platform::Label>> valueText;
  platform::Ref<platform::Image> singleValueImage;
  platform::Ref<platform::Label> singleValueText;
  // Replaced at each opening; may be empty, so it is tested before the call.
  std::function<void()> action;
};

}  // namespace game
