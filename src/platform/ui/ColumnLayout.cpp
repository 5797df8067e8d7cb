/*
 * Stacks the children downwards from the top-left padding and returns the size enclosing them.
 */
#include "platform/ui/ColumnLayout.h"

#include <algorithm>

#include "platform/ui/UiRect.h"

namespace platform {

Vec2 ColumnLayout::Place(const std::vector<UiRect*>& children) {
  UiPadding p = padding();
  float y = p.top, widest = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    // Spacing goes only between children: top 2, height 10 and spacing 5 put the second at 17.
    if (i > 0) y += spacing_;
    UiLayout::PlaceAt(*children[i], p.left, y);
    y += children[i]->sizeDelta().y;
    widest = std::max(widest, children[i]->sizeDelta().x);
  }
  return {p.left + widest + p.right, y + p.bottom};
}

}  // namespace platform
