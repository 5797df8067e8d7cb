#pragma once
// The developers' scrolling-list test: a recycled list of `listSize` copies
// of one cell template, each as tall as the template.
#include <cstdint>

#include "app/ScrollCell.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RecycledList.h"

namespace game {

class ScrollController : public platform::Component, public platform::IRecycledListDelegate {
 public:
  platform::Ref<platform::RecycledList> myScroller;
  platform::Ref<ScrollCell> Cell;
  int32_t listSize = 10;

  void OnStart() override;

  int32_t GetCellCount(platform::RecycledList& list) override;
  float GetCellSize(platform::RecycledList& list, int32_t dataIndex) override;
  platform::Component& GetCell(platform::RecycledList& list, int32_t dataIndex, int32_t cellIndex) override;
};

}  // namespace game
