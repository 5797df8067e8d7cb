/*
 * Collects the buttons that still have the default place and size, grouped by parent, then gives
 * them pictures and lays each group of two or more out in rows from the parent's bottom left
 * corner upward.
 */
#include "TapTargets.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace content {

namespace {

// The comparison is exact on purpose: a button given any other place or size is left alone.
bool Stacked(const platform::UiRect& r) {
  const platform::Vec2 p = r.anchoredPosition();
  const platform::Vec2 s = r.size();
  return p.x == 0 && p.y == 0 && s.x == TapTargets::kWidth && s.y == TapTargets::kHeight;
}

}  // namespace

void TapTargets::Place(platform::SceneObject& root) {
  // Per parent, its stacked buttons in hierarchy order.
  std::map<platform::Transform*, std::vector<platform::SceneObject*>> byParent;
  // The map is sorted by pointer value, so this list keeps the parents in the order they were met.
  std::vector<platform::Transform*> order;
  for (platform::Button* b : root.GetAllInChildren<platform::Button>(true)) {
    platform::SceneObject& o = b->object();
    auto* rect = o.Get<platform::UiRect>();
    platform::Transform* parent = o.transform().parent();
    if (!rect || !parent || !Stacked(*rect)) continue;
    auto [it, added] = byParent.try_emplace(parent);
    if (added) order.push_back(parent);
    it->second.push_back(&o);
  }
  for (platform::Transform* parent : order) {
    const auto& buttons = byParent[parent];
    for (platform::SceneObject* b : buttons)
      if (!b->Get<platform::Image>()) b->Add<platform::Image>();
    // A lone button keeps its place: no other button sits on it.
    if (buttons.size() < 2) continue;
    auto* pr = parent->object().Get<platform::UiRect>();
    platform::Vec2 size = pr ? pr->size() : platform::Vec2{600, 400};
    // A parent too small for one button and its gap is treated as 600 wide; the height falls back
    // to 400 likewise.
    if (size.x < kWidth + kGap) size.x = 600;
    if (size.y < kHeight + kGap) size.y = 400;
    // At width 600 this is 590 / 130, so 4 per row; never less than 1.
    const int32_t perRow = std::max<int32_t>(1, static_cast<int32_t>((size.x - kGap) / (kWidth + kGap)));
    for (size_t k = 0; k < buttons.size(); ++k) {
      const auto col = static_cast<int32_t>(k) % perRow, row = static_cast<int32_t>(k) / perRow;
      // In a 600 by 400 parent the first button's centre is at (-230, -160), the second's at
      // (-100, -160), and the fifth starts the next row at (-230, -90).
      const float x = -size.x * 0.5f + kGap + kWidth * 0.5f + static_cast<float>(col) * (kWidth + kGap);
      const float y = -size.y * 0.5f + kGap + kHeight * 0.5f + static_cast<float>(row) * (kHeight + kGap);
      buttons[k]->Get<platform::UiRect>()->SetAnchoredPosition({x, y});
    }
  }
}

}  // namespace content
