/*
 * Maps each child's index to a column and row, then returns the space the grid takes with its
 * padding.
 */
#include "platform/ui/GridLayout.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace platform {

int32_t GridLayout::ColumnsInUse() const {
  if (columnCount_ > 0) return columnCount_;
  auto* r = object().Get<UiRect>();
  float width = r ? r->size().x - padding().left - padding().right : 0;
  float step = cellSize_.x + spacing_.x;
  // Avoids dividing by a zero step.
  if (step <= 0) return 1;
  // One spacing is added because n cells have n - 1 gaps: width 320, cell 100, spacing 10 gives
  // 330 / 110 = 3. The 1e-4 absorbs float rounding.
  int32_t n = int32_t(std::floor((width + spacing_.x) / step + 1e-4f));
  return n < 1 ? 1 : n;
}

Vec2 GridLayout::Place(const std::vector<UiRect*>& children) {
  UiPadding p = padding();
  int32_t cols = ColumnsInUse();
  for (size_t i = 0; i < children.size(); ++i) {
    int32_t col = int32_t(i) % cols, row = int32_t(i) / cols;
    children[i]->SetSizeDelta(cellSize_);
    UiLayout::PlaceAt(*children[i], p.left + float(col) * (cellSize_.x + spacing_.x),
                      p.top + float(row) * (cellSize_.y + spacing_.y));
  }
  int32_t n = int32_t(children.size());
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
  int32_t rows = n == 0 ? 0 : (n + cols - 1) / cols;
  int32_t usedCols = n < cols ? n : cols;
  float w = usedCols > 0 ? float(usedCols) * cellSize_.x + float(usedCols - 1) * spacing_.x : 0;
  float h = rows > 0 ? float(rows) * cellSize_.y + float(rows - 1) * spacing_.y : 0;
  return {p.left + w + p.right, p.top + h + p.bottom};
}

}  // namespace platform
