/*
 * Climbs from a component's object towards the root, handing enabled groups to a callback that can
 * end the climb. Alpha multiplies along the way, while the two permission queries stop at the
 * first group that refuses.
 */
#include "platform/ui/UiGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
template <typename F>
void WalkGroups(const Component& c, F&& fn) {
  for (Transform* t = &c.transform(); t; t = t->parent()) {
    bool stop = false;
    for (UiGroup* g : t->object().GetAll<UiGroup>()) {
      if (!g->enabled()) continue;
      if (!fn(*g)) return;
      // The flag takes effect only after the object's remaining groups are visited, so their order
      // doesn't matter.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float UiGroup::EffectiveAlpha(const Component& c) {
  float a = 1.0f;
  WalkGroups(c, [&](UiGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool UiGroup::AllowsInteraction(const Component& c) {
  bool ok = true;
  WalkGroups(c, [&](UiGroup& g) { return ok = g.interactable; });
  return ok;
}

bool UiGroup::AllowsPointer(const Component& c) {
  bool ok = true;
  WalkGroups(c, [&](UiGroup& g) { return ok = g.blocksPointer; });
  return ok;
}

}  // namespace platform
