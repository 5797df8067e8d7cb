#pragma once
// A floating label for money spent: shows "-" and the amount, fades and
// shrinks away in 0.7 s, then removes its whole object.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace game {

class SpendCashIcon : public platform::Component {
 public:
  platform::Ref<platform::UiGroup> cashCanvas;
  platform::Ref<platform::Label> textCanvas;

  void ShowSpendInfo(int32_t cashValue);
};

}  // namespace game
