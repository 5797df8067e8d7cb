/*
 * Places children in one left-to-right pass and returns the size they need, padding included.
 */
#include "platform/ui/RowLayout.h"

#include <algorithm>

#include "platform/ui/UiRect.h"

namespace platform {

Vec2 RowLayout::Place(const std::vector<UiRect*>& children) {
  UiPadding p = padding();
  float x = p.left, tallest = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    // Widths 10 and 20 with spacing 5 and no padding start at 0 and 15, giving width 35.
    if (i > 0) x += spacing_;
    UiLayout::PlaceAt(*children[i], x, p.top);
    x += children[i]->sizeDelta().x;
    tallest = std::max(tallest, children[i]->sizeDelta().y);
  }
  return {x + p.right, p.top + tallest + p.bottom};
}

}  // namespace platform
