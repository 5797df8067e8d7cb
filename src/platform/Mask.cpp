/*
 * Tests a screen point against the masks on a component's own object and all its ancestors; one
 * that excludes the point is enough to hide it.
 */
#include "platform/Mask.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/UiRect.h"

namespace platform {

bool Mask::Shows(const Component& c, Vec2 screen) {
  for (Transform* t = &c.transform(); t; t = t->parent()) {
    auto* m = t->object().Get<Mask>();
    // A disabled mask, or one without a UiRect, hides nothing.
    if (!m || !m->enabled()) continue;
    auto* r = t->object().Get<UiRect>();
    if (r && !r->ContainsScreenPoint(screen)) return false;
  }
  return true;
}

}  // namespace platform
