#pragma once
// A scrolled list that keeps only the cells in view. A delegate (a component
// implementing IRecycledListDelegate) gives the cell count, each cell's size
// along the list, and the cell for (data index, cell index); it makes cells
// with MakeCell(template), which hands back a recycled copy of that template
// or a new one. The list holds the cells that fit the view plus one,
// deterministically from index 0, and recycles cells that leave the view
// when it scrolls. Cells are placed in a content child (made at creation)
// from the top (vertical) or the left (horizontal), `spacing` apart after
// `paddingStart`. Dragging scrolls. This list does not loop, so the cell
// index equals the data index.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class RecycledList;
class UiRect;

class IRecycledListDelegate {
 public:
  virtual ~IRecycledListDelegate() = default;
  virtual int32_t GetCellCount(RecycledList& list) = 0;
  virtual float GetCellSize(RecycledList& list, int32_t dataIndex) = 0;
  virtual Component& GetCell(RecycledList& list, int32_t dataIndex, int32_t cellIndex) = 0;
};

enum class ListDirection : uint8_t { Vertical, Horizontal };

class RecycledList : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  struct ActiveCell {
    int32_t dataIndex;
    Ref<SceneObject> object;
  };

  ListDirection direction = ListDirection::Vertical;
  float paddingStart = 0;
  float paddingEnd = 0;
  Event<float> onScrolled;

  void OnCreate() override;

  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  // The delegate must be a component implementing IRecycledListDelegate.
  void SetDelegate(Component& delegate);
  Ref<UiRect> content() const { return content_; }

  // Asks the delegate again for everything and scrolls to `scrollPosition`
  // (clamped); the cells in view are made in index order.
  void ReloadData(float scrollPosition = 0);
  float scrollPosition() const { return scroll_; }
  void SetScrollPosition(float position);
  // Largest scroll position (content length minus view length, at least 0).
  float scrollSize() const;
  float normalizedScrollPosition() const;
  int32_t numberOfCells() const { return int32_t(sizes_.size()); }
  // Start of cell `dataIndex` from the content's start.
  float CellOffset(int32_t dataIndex) const;

  template <typename T>
    requires std::derived_from<T, Component>
  T& MakeCell(const T& cellTemplate) {
    SceneObject& o = MakeCellObject(cellTemplate.object());
    const SceneObject& src = cellTemplate.object();
    for (size_t i = 0; i < src.componentCount(); ++i)
      if (&src.ComponentAt(i) == &cellTemplate) return static_cast<T&>(o.ComponentAt(i));
    throw PlatformError("RecycledList: template component not found");
  }

  const std::vector<ActiveCell>& activeCells() const { return active_; }
  // Copies made so far (active and recycled).
  int32_t cellsMade() const { return made_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  SceneObject& MakeCellObject(const SceneObject& templ);
  IRecycledListDelegate* Delegate() const;
  float ViewLength() const;
  void Refresh();
  void Place(SceneObject& cell, int32_t dataIndex);
  void Recycle(const ActiveCell& cell);

  Ref<Component> delegate_;
  Ref<UiRect> content_;
  float spacing_ = 0;
  float scroll_ = 0;
  std::vector<float> sizes_;
  std::vector<float> offsets_;
  std::vector<ActiveCell> active_;
  // Recycled cells per template, oldest first; which template made a cell.
  std::map<uint64_t, std::vector<Ref<SceneObject>>> pool_;
  std::map<uint64_t, uint64_t> templateOf_;
  int32_t made_ = 0;
};

}  // namespace platform
