#pragma once
// Children in cells of cellSize, row by row from the top-left, `spacing`
// apart. columnCount > 0 fixes the columns; 0 fits as many as the width
// allows (at least one). Every child takes the cell size.
#include <cstdint>

#include "platform/ui/UiLayout.h"

namespace platform {

class GridLayout : public UiLayout {
 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 s) { cellSize_ = s; Rebuild(); }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 s) { spacing_ = s; Rebuild(); }
  int32_t columnCount() const { return columnCount_; }
  void SetColumnCount(int32_t n) { columnCount_ = n < 0 ? 0 : n; Rebuild(); }
  // The columns the present width gives.
  int32_t ColumnsInUse() const;

 protected:
  Vec2 Place(const std::vector<UiRect*>& children) override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{};
  int32_t columnCount_ = 0;
};

}  // namespace platform
