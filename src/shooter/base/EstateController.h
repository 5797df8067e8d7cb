/*
 * Feeds a recycled list with estate cells: the list asks for count, size and view through the
 * delegate overrides, which pass each question on to the controller's own methods.
 */
#pragma once
// The profile page's horizontal list of the five building kinds.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RecycledList.h"
#include "shooter/base/EstateCell.h"

namespace game {

class EstateController : public platform::Component, public platform::IRecycledListDelegate {
 public:
  platform::Ref<platform::RecycledList> myScroller;
  platform::Ref<EstateCell> Cell;
  int32_t listSize = 5;

  void Setup();
  int32_t GetNumberOfCells(platform::RecycledList&) { return listSize; }
  float GetCellViewSize(platform::RecycledList& list, int32_t dataIndex);
  platform::Component& GetCellView(platform::RecycledList& list, int32_t dataIndex, int32_t cellIndex);

  // The three overrides only translate names, so a change to count, size or cell belongs in the
  // method they call.
  int32_t GetCellCount(platform::RecycledList& list) override { return GetNumberOfCells(list); }
  float GetCellSize(platform::RecycledList& list, int32_t d) override { return GetCellViewSize(list, d); }
  platform::Component& GetCell(platform::RecycledList& list, int32_t d, int32_t c) override {
    return GetCellView(list, d, c);
  }
};

}  // namespace game
