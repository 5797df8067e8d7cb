/*
 * Falls back to the scrollbar and image on its own object when none are assigned, then passes each
 * value change of the bar on to FillIt().
 */
#include "shooter/worldmap/ScrollBarHandler.h"

#include "platform/core/SceneObject.h"

namespace game {

void ScrollBarHandler::OnCreate() {
  if (!scrollBar) scrollBar = platform::Ref<platform::Scrollbar>(object().Get<platform::Scrollbar>());
  if (!FillBar) FillBar = platform::Ref<platform::Image>(object().Get<platform::Image>());
  platform::Ref<ScrollBarHandler> self(*this);
  if (auto* b = scrollBar.get())
    b->onValueChanged.Subscribe(*this, [self](float v) {
      if (auto* h = self.get()) h->FillIt(v);
    });
}

}  // namespace game
