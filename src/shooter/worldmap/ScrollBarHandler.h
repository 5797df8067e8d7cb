#pragma once
// Keeps a fill image in step with a scroll bar's value.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"

namespace game {

class ScrollBarHandler : public platform::Component {
 public:
  platform::Ref<platform::Scrollbar> scrollBar;
  platform::Ref<platform::Image> FillBar;

  void OnCreate() override;
  void FillIt(float f) {
    if (auto* i = FillBar.get()) i->SetFillAmount(f);
  }
  void Refresh() {
    if (auto* b = scrollBar.get()) FillIt(b->value());
  }
};

}  // namespace game
