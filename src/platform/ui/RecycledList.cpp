/*
 * Measures all cells up front but keeps objects only for those near the view. ReloadData rebuilds
 * the size and offset tables from the delegate; Refresh turns the scroll position into an index
 * range, recycles cells outside it and asks the delegate for the missing ones. The delegate's
 * GetCell is expected to call back into MakeCell, which draws on the pool that Recycle fills.
 */
#include "platform/ui/RecycledList.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {
// Index in the high 32 bits, generation in the low.
uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
}  // namespace

void RecycledList::OnCreate() {
  if (content_) return;
  if (!object().Get<UiRect>()) object().Add<UiRect>();
  SceneObject& c = SceneObject::Create("Content", &object());
  UiRect& r = c.Add<UiRect>();
  // With anchors and pivot at the top-left, a positive y moves the content up and a negative x
  // moves it left, as Refresh relies on.
  r.SetAnchors({0, 1}, {0, 1});
  r.SetPivot({0, 1});
  r.SetSizeDelta({0, 0});
  content_ = Ref<UiRect>(&r);
}

void RecycledList::SetDelegate(Component& delegate) {
  // A rejected delegate leaves the previous one in place.
  if (!dynamic_cast<IRecycledListDelegate*>(&delegate)) {
    Log::Errorf("RecycledList '{}': delegate '{}' does not implement IRecycledListDelegate", name(), delegate.name());
    return;
  }
  delegate_ = Ref<Component>(&delegate);
}

IRecycledListDelegate* RecycledList::Delegate() const {
  return dynamic_cast<IRecycledListDelegate*>(delegate_.get());
}

float RecycledList::ViewLength() const {
  auto* r = object().Get<UiRect>();
  if (!r) return 0;
  return direction == ListDirection::Vertical ? r->size().y : r->size().x;
}

float RecycledList::CellOffset(int32_t i) const {
  return i >= 0 && size_t(i) < offsets_.size() ? offsets_[size_t(i)] : 0.0f;
}

float RecycledList::scrollSize() const {
  float total = paddingStart + paddingEnd;
  // Five cells of 100 with spacing 10 total 540; a view of 200 leaves 340 to scroll.
  for (size_t i = 0; i < sizes_.size(); ++i) total += sizes_[i] + (i > 0 ? spacing_ : 0);
  return std::max(0.0f, total - ViewLength());
}

float RecycledList::normalizedScrollPosition() const {
  float s = scrollSize();
  return s > 0 ? scroll_ / s : 0.0f;
}

SceneObject& RecycledList::MakeCellObject(const SceneObject& templ) {
  uint64_t tk = Key(templ.objectId());
  auto& pool = pool_[tk];
  // Takes the oldest pooled cell and discards references whose object is gone.
  while (!pool.empty()) {
    Ref<SceneObject> r = pool.front();
    pool.erase(pool.begin());
    if (SceneObject* o = r.get()) {
      o->SetActive(true);
      return *o;
    }
  }
  UiRect* c = content_.get();
  SceneObject& o = Clone(templ, c ? &c->transform() : &transform());
  o.SetActive(true);
  // Lets Recycle find the right pool for this copy later.
  templateOf_[Key(o.objectId())] = tk;
  ++made_;
  return o;
}

void RecycledList::Recycle(const ActiveCell& cell) {
  SceneObject* o = cell.object.get();
  if (!o) return;
  o->SetActive(false);
  auto it = templateOf_.find(Key(o->objectId()));
  // A cell that did not come from MakeCell is only deactivated, not pooled.
  if (it != templateOf_.end()) pool_[it->second].push_back(cell.object);
}

void RecycledList::Place(SceneObject& cell, int32_t i) {
  UiRect* r = cell.Get<UiRect>();
  if (!r) return;
  UiRect* c = content_.get();
  if (c && cell.transform().parent() != &c->transform()) cell.transform().SetParent(&c->transform(), false);
  r->SetAnchors({0, 1}, {0, 1});
  Vec2 s = r->sizeDelta();
  Vec2 p = r->pivot();
  float off = CellOffset(i);
  if (direction == ListDirection::Vertical) {
    s.y = sizes_[size_t(i)];
    r->SetSizeDelta(s);
    // Offsets by the pivot so the edges land right: offset 110, height 100 and pivot 0.5 give y =
    // -160, which puts the top edge at -110.
    r->SetAnchoredPosition({p.x * s.x, -off - (1 - p.y) * s.y});
  } else {
    s.x = sizes_[size_t(i)];
    r->SetSizeDelta(s);
    r->SetAnchoredPosition({off + p.x * s.x, -(1 - p.y) * s.y});
  }
}

void RecycledList::ReloadData(float position) {
  // Recycling comes first so the Refresh below can reuse these cells.
  for (auto& a : active_) Recycle(a);
  active_.clear();
  sizes_.clear();
  offsets_.clear();
  IRecycledListDelegate* d = Delegate();
  int32_t n = d ? std::max(0, d->GetCellCount(*this)) : 0;
  float at = paddingStart;
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) at += spacing_;
    float s = d ? std::max(0.0f, d->GetCellSize(*this, i)) : 0.0f;
    // Stored before the size is added: padding 10, spacing 5 and two cells of 50 give offsets 10
    // and 65.
    offsets_.push_back(at);
    sizes_.push_back(s);
    at += s;
  }
  if (UiRect* c = content_.get()) {
    Vec2 size = c->sizeDelta();
    float length = at + paddingEnd;
    if (direction == ListDirection::Vertical) size.y = length;
    else size.x = length;
    c->SetSizeDelta(size);
  }
  // Must follow the loop, as scrollSize reads the new sizes. onScrolled is not raised for a
  // reload.
  scroll_ = std::clamp(position, 0.0f, scrollSize());
  Refresh();
}

void RecycledList::SetScrollPosition(float position) {
  float p = std::clamp(position, 0.0f, scrollSize());
  // Dragging on past either end stops here, without an event.
  if (p == scroll_) return;
  scroll_ = p;
  Refresh();
  onScrolled.Raise(scroll_);
}

void RecycledList::Refresh() {
  if (UiRect* c = content_.get()) {
    if (direction == ListDirection::Vertical) c->SetAnchoredPosition({0, scroll_});
    else c->SetAnchoredPosition({-scroll_, 0});
  }
  int32_t n = numberOfCells();
  float view = ViewLength();
  // Cells that overlap the view, plus one after them.
  int32_t first = -1, last = -2;
  for (int32_t i = 0; i < n; ++i) {
    float a = offsets_[size_t(i)], b = a + sizes_[size_t(i)];
    if (b > scroll_ && a < scroll_ + view) {
      if (first < 0) first = i;
      last = i;
    }
  }
  // With no cell in view the range stays -1 to -2, which matches no index, so the loop below
  // recycles everything.
  if (first >= 0) last = std::min(n - 1, last + 1);

  std::vector<ActiveCell> keep;
  // Runs before new cells are requested, so one leaving the view can return at the other end in
  // the same pass.
  for (auto& a : active_) {
    if (a.dataIndex >= first && a.dataIndex <= last && a.object) keep.push_back(a);
    else Recycle(a);
  }
  active_ = std::move(keep);
  IRecycledListDelegate* d = Delegate();
  if (!d || first < 0) return;
  for (int32_t i = first; i <= last; ++i) {
    bool have = std::any_of(active_.begin(), active_.end(), [i](const ActiveCell& a) { return a.dataIndex == i; });
    if (have) continue;
    Component& cell = d->GetCell(*this, i, i);
    SceneObject& o = cell.object();
    o.SetActive(true);
    Place(o, i);
    active_.push_back({i, Ref<SceneObject>(&o)});
  }
  // Cells added while scrolling back were appended after later ones.
  std::sort(active_.begin(), active_.end(), [](const ActiveCell& a, const ActiveCell& b) { return a.dataIndex < b.dataIndex; });
}

void RecycledList::OnBeginDrag(PointerEventData&) {}

void RecycledList::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled()) return;
  UiRect* r = object().Get<UiRect>();
  float k = 1.0f;
  if (r) {
    UiRect::Affine m = r->ToScreen();
    // Length of the transformed x axis, in screen pixels per list unit: at scale 2, a 30 pixel
    // drag scrolls 15.
    k = std::sqrt(m.a * m.a + m.b * m.b);
    if (k <= 0) k = 1.0f;
  }
  // Dragging up (vertical) or left (horizontal) shows later cells.
  float d = direction == ListDirection::Vertical ? e.delta.y / k : -e.delta.x / k;
  SetScrollPosition(scroll_ + d);
}

void RecycledList::OnEndDrag(PointerEventData&) {}

}  // namespace platform
