/*
 * Feeds a recycled list from one cell template: after OnStart the list calls back for the count,
 * height and cell.
 */
#include "app/ScrollController.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace game {

void ScrollController::OnStart() {
  auto* list = myScroller.get();
  if (!list || !Cell.get()) {
    platform::Log::Error("ScrollController: no list or cell template");
    return;
  }
  list->SetDelegate(*this);
  list->ReloadData();
}

// Reading 0 without a template keeps GetCell, which dereferences it, from being asked for a cell.
int32_t ScrollController::GetCellCount(platform::RecycledList&) { return Cell.get() ? listSize : 0; }

float ScrollController::GetCellSize(platform::RecycledList&, int32_t) {
  auto* cell = Cell.get();
  auto* rect = cell ? cell->object().Get<platform::UiRect>() : nullptr;
  return rect ? rect->rect().height : 0.0f;
}

platform::Component& ScrollController::GetCell(platform::RecycledList& list, int32_t, int32_t) {
  return list.MakeCell(*Cell.get());
}

}  // namespace game
