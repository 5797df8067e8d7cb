/*
 * Tests a screen point against the enabled masks from the component's object up to the root.
 */
#include "platform/ui/Mask.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiRect.h"

namespace platform {

bool Mask::Shows(const Component& c, Vec2 screen) {
  for (Transform* t = &c.transform(); t; t = t->parent()) {
    auto* m = t->object().Get<Mask>();
    if (!m || !m->enabled()) continue;
    auto* r = t->object().Get<UiRect>();
    // A Mask without a UiRect clips nothing.
    if (r && !r->ContainsScreenPoint(screen)) return false;
  }
  return true;
}

}  // namespace platform
