#pragma once
// One HP bar over an actor: its fill shows the actor's HP ratio.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace game {

class HpBarScript : public platform::Component {
 public:
  platform::Ref<platform::Image> HpBar;
  platform::Ref<platform::UiRect> rectT;

  void OnCreate() override {
    if (!rectT.get())
      if (auto* r = object().Get<platform::UiRect>()) rectT = *r;
  }
  void SetHp(float ratio) {
    if (auto* bar = HpBar.get()) bar->SetFillAmount(ratio);
  }
};

}  // namespace game
