/*
 * Rebuild has the subclass's Place position the active children, then stores a hash of their
 * identities, order and sizes; OnAfterUpdate rebuilds when that hash differs. A child that was
 * merely moved keeps its new position until the next rebuild.
 */
#include "platform/ui/UiLayout.h"

#include <bit>
#include <cstring>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiRect.h"

namespace platform {

std::vector<UiRect*> UiLayout::Children() const {
  std::vector<UiRect*> out;
  for (Transform* t : transform().children()) {
    if (!t->object().activeSelf()) continue;
    if (auto* r = t->object().Get<UiRect>()) out.push_back(r);
  }
  return out;
}

void UiLayout::PlaceAt(UiRect& child, float x, float y) {
  child.SetAnchors({0, 1}, {0, 1});
  Vec2 s = child.sizeDelta();
  Vec2 p = child.pivot();
  Vec3 a = child.anchoredPosition3D();
  // Offsets run upward from the top-left anchor, hence the minus: a 100 x 40 child with a centred
  // pivot at (10, 20) gets (60, -40).
  child.SetAnchoredPosition3D({x + p.x * s.x, -y - (1 - p.y) * s.y, a.z});
}

uint64_t UiLayout::Signature() const {
  // Which children there are and their sizes: a change means a new layout.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (UiRect* r : Children()) {
    mix(r->objectId().index);
    mix(r->objectId().generation);
    mix(std::bit_cast<uint32_t>(r->sizeDelta().x));
    mix(std::bit_cast<uint32_t>(r->sizeDelta().y));
  }
  return h;
}

void UiLayout::Rebuild() {
  if (!object().Get<UiRect>()) return;
  Vec2 need = Place(Children());
  if (fitContent_) {
    auto* own = object().Get<UiRect>();
    own->SetSize(need);
  }
  // Hashed after Place, so sizes it may set don't trigger another rebuild next frame.
  lastSignature_ = Signature();
}

void UiLayout::OnAfterUpdate() {
  if (Signature() != lastSignature_) Rebuild();
}

}  // namespace platform
