/*
 * Drives coroutine routines step by step: each runs until it waits, and its record is then filed
 * in a heap or list chosen by the kind of wait. ResumeDue and ResumeFrameEnd gather the waits that
 * may be over into walk_, and Walk resumes them in the order the routines were started. Filed
 * items are not removed when a routine stops or moves on; id and waitSeq show that they are stale.
 * Finish ends a routine and its nested ones, while its record stays until Sweep, which runs after
 * a walk. Resumed code may start or stop routines, so record pointers must be looked up again
 * after it.
 */
#include "platform/core/internal/RoutineRunner.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace detail {
// Clears what the previous wait left, so its condition and operation are released. The due time is
// not reset; only the time waits compare it.
void BeginWait(WaitState& w, WaitKind kind) {
  w.kind = kind;
  w.frame = Time::frame;
  w.predicate = nullptr;
  w.operation.reset();
  w.child = 0;
}
double ScaledNow() { return Time::nowPrecise; }
double RealNow() { return Time::realtimePrecise; }

// Returns true when the caller has to stay suspended, and false when the child is already over and
// the caller can go straight on.
bool StartChild(Routine child, uint64_t parent, uint64_t& childId) {
  auto* p = RoutineRunner::Find(parent);
  if (!p) return false;
  ObjectId owner = p->owner, object = p->object;
  uint64_t id = RoutineRunner::nextId_;  // the id Launch gives it
  // Listed before the launch, because Launch runs the child's first step: if that step stops the
  // caller, Finish must already find the child here.
  p->children.push_back(id);
  childId = RoutineRunner::Launch(owner, object, std::move(child), parent);
  // A caller stopped while its child ran suspends for good (it is freed).
  p = RoutineRunner::Find(parent);
  if (!p || p->finished) return true;
  auto* c = RoutineRunner::Find(childId);
  return c && !c->finished;
}
}  // namespace detail

namespace {
// Heap orders (std heaps keep the largest on top).
struct LaterDue {
  template <typename F>
  bool operator()(const F& a, const F& b) const {
    // Equal due times fall back to the id, the order in which the routines were started.
    return a.due != b.due ? a.due > b.due : a.id > b.id;
  }
};
struct LaterStart {
  template <typename F>
  bool operator()(const F& a, const F& b) const {
    return a.id != b.id ? a.id > b.id : a.waitSeq > b.waitSeq;
  }
};
template <typename V, typename F, typename Cmp>
void PushHeap(V& heap, const F& f, Cmp cmp) {
  heap.push_back(f);
  std::push_heap(heap.begin(), heap.end(), cmp);
}
}  // namespace

bool RoutineHandle::IsRunning() const { return RoutineRunner::IsRunning(*this); }

// The pointer holds only until records_ grows or is cleared. A finished routine is still found
// until Sweep has run, so callers check finished as well.
RoutineRunner::Record* RoutineRunner::Find(uint64_t id) {
  auto it = slotOf_.find(id);
  return it == slotOf_.end() ? nullptr : &records_[it->second];
}

RoutineRunner::Record* RoutineRunner::At(const Filed& f) {
  if (f.slot >= records_.size()) return nullptr;
  Record& r = records_[f.slot];
  // A slot may have been reused since the item was filed; the id tells.
  return r.used && r.id == f.id ? &r : nullptr;
}

// True if the item still describes the routine's present wait. ResumeSlot raises waitSeq before it
// files a new wait, so an item from an earlier wait fails here although the routine lives on.
bool RoutineRunner::Valid(const Filed& f) {
  const Record* r = At(f);
  return r && !r->finished && !r->running && r->handle && r->waitSeq == f.waitSeq;
}

// Takes over the coroutine frame and runs the first step before returning, so the routine may
// already be finished when the caller gets its id. An empty routine gives 0 and uses up no id.
uint64_t RoutineRunner::Launch(ObjectId owner, ObjectId object, Routine routine, uint64_t parent) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  uint64_t id = nextId_++;
  h.promise().id = id;
  // Must come before the first step, in which StopAllOf may already look for this routine.
  if (auto* c = static_cast<Component*>(Registry::Resolve(owner))) c->routineIds_.push_back(id);
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    records_.emplace_back();
    slot = uint32_t(records_.size() - 1);
  }
  Record& r = records_[slot];
  r = Record{};
  r.id = id;
  r.owner = owner;
  r.object = object;
  r.handle = h;
  r.parent = parent;
  r.used = true;
  slotOf_.emplace(id, slot);
  ++live_;
  // r may dangle after this, as the step can launch routines and grow records_.
  ResumeSlot(slot);
  return id;
}

// A refused routine gives an empty handle. Nested routines go to Launch directly and so skip this
// check.
RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.object().activeInHierarchy() || owner.object().destroying()) {
    Log::Errorf("StartRoutine: '{}' is inactive; the routine does not run", owner.name());
    return {};
  }
  return {Launch(owner.objectId(), owner.object().objectId(), std::move(routine), 0)};
}

// Safe to reach twice for one routine, as the second call returns at once. A routine that is
// running keeps its handle here, and ResumeSlot destroys the frame when control comes back.
void RoutineRunner::Finish(Record& r) {
  if (r.finished) return;
  r.finished = true;
  --live_;
  finished_.push_back(r.id);
  if (auto* c = static_cast<Component*>(Registry::Resolve(r.owner))) std::erase(c->routineIds_, r.id);
  Routine::Handle frame;
  // A coroutine may be destroyed only while suspended.
  if (!r.running) frame = std::exchange(r.handle, {});
  // Nested routines end with their caller (by id: records can move).
  uint64_t id = r.id;
  std::vector<uint64_t> children = std::move(r.children);
  r.children.clear();
  // The parent check matters because StartChild notes the id before launching: if the child was
  // empty, that id goes to the next routine started, which must not be ended here.
  for (uint64_t child : children)
    if (Record* c = Find(child); c && c->parent == id) Finish(*c);
  // Last: destroying the frame runs its locals' destructors, which may
  // start or stop routines.
  if (frame) frame.destroy();
}

// r must be an element of records_, since the slot is worked out from its address, and its kind,
// due and waitSeq must already describe the new wait.
void RoutineRunner::File(Record& r) {
  Filed f{r.due, r.id, r.waitSeq, uint32_t(&r - records_.data())};
  switch (r.kind) {
    case WaitKind::Scaled: PushHeap(scaled_, f, LaterDue{}); break;
    case WaitKind::Realtime: PushHeap(realtime_, f, LaterDue{}); break;
    case WaitKind::NextFrame: nextFrame_.push_back(f); break;
    case WaitKind::FrameEnd: frameEnd_.push_back(f); break;
    default: polled_.push_back(f); break;
  }
  // A routine later in the present walk that now waits on something that may
  // already be over is asked in this walk too, as a walk in start order would.
  if (walking_ && r.id > walkAt_ && r.id <= walkLast_) {
    // Until and While are left out because they cannot be over in the frame they began in.
    // Example: with walkAt_ 5 and walkLast_ 9, routine 7 joins this walk but routine 3 does not.
    // The item is then filed twice, and resuming from one makes the other stale.
    bool now = walkFrameEnd_ ? r.kind == WaitKind::FrameEnd
                             : (r.kind == WaitKind::None || r.kind == WaitKind::Child || r.kind == WaitKind::Async);
    if (now) PushHeap(walk_, f, LaterStart{});
  }
}

void RoutineRunner::ResumeAt(uint64_t id) {
  auto it = slotOf_.find(id);
  if (it != slotOf_.end()) ResumeSlot(it->second);
}

// Runs one step, then settles how it ended: by an exception, stopped from within, at its end, or
// at a new wait, which gets filed.
void RoutineRunner::ResumeSlot(uint32_t slot) {
  Record* r = &records_[slot];
  if (!r->used || r->finished || !r->handle) return;
  uint64_t id = r->id;
  Routine::Handle h = r->handle;
  // While this is set, Finish leaves the frame alone, Sweep keeps the record and Valid turns its
  // filed items down.
  r->running = true;
  h.resume();
  // Records may have grown; a running record keeps its slot (never swept),
  // unless the whole runner was cleared meanwhile.
  if (slot >= records_.size() || !records_[slot].used || records_[slot].id != id) return;
  r = &records_[slot];
  r->running = false;
  auto& promise = h.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      auto* owner = dynamic_cast<Component*>(Registry::Resolve(r->owner));
      Log::Errorf("routine on '{}' failed: {}", owner ? owner->name() : std::string("?"), e.what());
    } catch (...) {
      Log::Error("routine failed with an unknown exception");
    }
    promise.error = nullptr;
    Finish(*r);
    return;
  }
  if (r->finished) {  // stopped from inside itself
    // Finish has done the rest already. The handle is cleared first so that Sweep can free the
    // record, and the frame goes last because its destructors may start routines and move r.
    r->handle = {};
    h.destroy();
    return;
  }
  const WaitState& w = promise.wait;
  // Copied into the record so that time and frame waits can be judged without reading the
  // coroutine frame.
  r->kind = w.kind;
  r->due = w.due;
  r->frame = w.frame;
  ++r->waitSeq;
  if (h.done()) {
    // Read before Finish, which may run destructors that move the records.
    uint64_t parent = r->parent;
    Finish(*r);
    // A caller waiting on this nested routine goes on at once.
    if (parent) {
      // A child that ends within its first step finds the caller still running and does not resume
      // it; StartChild's result tells the caller to go on instead.
      if (Record* p = Find(parent); p && !p->finished && p->handle && p->handle.promise().wait.kind == WaitKind::Child &&
                                    p->handle.promise().wait.child == id && !p->running) {
        p->handle.promise().wait.kind = WaitKind::None;
        ResumeAt(parent);
      }
    }
    return;
  }
  File(*r);
}

bool RoutineRunner::Ready(const Record& r) {
  switch (r.kind) {
    case WaitKind::Scaled: return r.frame < Time::frame && Time::nowPrecise + Time::kDueSlack >= r.due;
    case WaitKind::Realtime: return r.frame < Time::frame && Time::realtimePrecise + Time::kDueSlack >= r.due;
    case WaitKind::NextFrame: return r.frame < Time::frame;
    // Such waits end only through ResumeFrameEnd, which does not ask Ready.
    case WaitKind::FrameEnd: return false;
    default: return Ready(r.handle.promise().wait);
  }
}

bool RoutineRunner::Ready(const WaitState& w) {
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::Scaled: return w.frame < Time::frame && Time::nowPrecise + Time::kDueSlack >= w.due;
    case WaitKind::Realtime: return w.frame < Time::frame && Time::realtimePrecise + Time::kDueSlack >= w.due;
    case WaitKind::NextFrame: return w.frame < Time::frame;
    case WaitKind::FrameEnd: return false;
    // The frame test comes first, so the condition is not called in the frame the wait began.
    // Without a condition Until is never ready, whereas While is ready in the next frame.
    case WaitKind::Until: return w.frame < Time::frame && w.predicate && w.predicate();
    case WaitKind::While: return w.frame < Time::frame && !(w.predicate && w.predicate());
    case WaitKind::Child: {
      Record* c = Find(w.child);
      // A child that has been swept is no longer found and counts as finished.
      return !c || c->finished;
    }
    case WaitKind::Async: return !w.operation || w.operation->IsDone();
  }
  return true;
}

// Expects walk_ to be filled by the caller, in no special order. File may add to it during the
// loop, but only routines with a later id than the present one, so the order by id holds.
void RoutineRunner::Walk(bool frameEnd) {
  std::make_heap(walk_.begin(), walk_.end(), LaterStart{});
  walking_ = true;
  walkFrameEnd_ = frameEnd;
  walkAt_ = 0;
  walkLast_ = nextId_ - 1;  // routines started during the walk wait for a later one
  while (!walk_.empty()) {
    std::pop_heap(walk_.begin(), walk_.end(), LaterStart{});
    Filed f = walk_.back();
    walk_.pop_back();
    walkAt_ = f.id;
    if (!Valid(f)) continue;
    if (frameEnd) {
      ResumeSlot(f.slot);
      continue;
    }
    bool ready;
    try {
      // The condition is foreign code: one that throws a std::exception ends its own routine, and
      // the walk goes on with the rest.
      ready = Ready(*At(f));
    } catch (const std::exception& e) {
      Log::Errorf("routine wait condition failed: {}", e.what());
      if (Record* r = At(f)) Finish(*r);  // the condition may have started routines
      continue;
    }
    if (ready) {
      ResumeSlot(f.slot);
    } else if (Record* r = At(f); r && r->waitSeq == f.waitSeq) {
      File(*r);  // asked again next frame
    }
  }
  walking_ = false;
  // Slots are freed only now, so none is reused while the walk goes on.
  Sweep();
}

void RoutineRunner::ResumeDue() {
  // Most frames nothing waits on the frame or a condition and no time wait
  // is over: only the sweep and the heaps' upkeep are left.
  auto dueAt = [](const std::vector<Filed>& heap, double now) {
    return !heap.empty() && heap.front().due <= now + Time::kDueSlack;
  };
  if (nextFrame_.empty() && polled_.empty() && !dueAt(scaled_, Time::nowPrecise) &&
      !dueAt(realtime_, Time::realtimePrecise)) {
    walk_.clear();
    Sweep();
    PruneHeaps();
    return;
  }
  walk_.clear();
  // Time waits that are due; those begun in this frame wait for the next.
  auto takeDue = [](std::vector<Filed>& heap, double now) {
    // Items begun in this frame go back after the loop; pushed at once they would be popped again
    // without end.
    std::vector<Filed> hold;
    while (!heap.empty() && heap.front().due <= now + Time::kDueSlack) {
      std::pop_heap(heap.begin(), heap.end(), LaterDue{});
      Filed f = heap.back();
      heap.pop_back();
      if (!Valid(f)) continue;
      if (At(f)->frame >= Time::frame) hold.push_back(f);
      else walk_.push_back(f);
    }
    for (const Filed& f : hold) PushHeap(heap, f, LaterDue{});
  };
  takeDue(scaled_, Time::nowPrecise);
  takeDue(realtime_, Time::realtimePrecise);
  if (!nextFrame_.empty()) {
    // Taken out whole, because waits begun in this frame are put back into nextFrame_ by the loop
    // itself.
    std::vector<Filed> waiting = std::move(nextFrame_);
    nextFrame_.clear();
    for (const Filed& f : waiting) {
      if (!Valid(f)) continue;
      if (At(f)->frame < Time::frame) walk_.push_back(f);
      else nextFrame_.push_back(f);
    }
  }
  if (!polled_.empty()) {
    // Every valid one is asked each frame, with no frame test here; Ready makes that test where
    // the kind needs it. Those not ready are filed into the emptied list again.
    std::vector<Filed> waiting = std::move(polled_);
    polled_.clear();
    for (const Filed& f : waiting)
      if (Valid(f)) walk_.push_back(f);
  }
  Walk(false);
  PruneHeaps();
}

void RoutineRunner::PruneHeaps() {
  // Stopped routines leave stale heap entries: rebuild when they dominate.
  auto prune = [](std::vector<Filed>& heap) {
    // With 5 live routines a heap may hold 74 items (2 * 5 + 64) before it is rebuilt.
    if (heap.size() <= 2 * live_ + 64) return;
    std::erase_if(heap, [](const Filed& f) { return !Valid(f); });
    std::make_heap(heap.begin(), heap.end(), LaterDue{});
  };
  prune(scaled_);
  prune(realtime_);
}

void RoutineRunner::ResumeFrameEnd() {
  if (frameEnd_.empty()) return;
  walk_.clear();
  // A routine that waits for the frame end again during the walk lands in the emptied list. Its id
  // equals walkAt_, so File does not add it to this walk and it resumes in the next frame's.
  std::vector<Filed> waiting = std::move(frameEnd_);
  frameEnd_.clear();
  for (const Filed& f : waiting)
    if (Valid(f)) walk_.push_back(f);
  Walk(true);
}

// Frees the records of finished routines for reuse. Each id is looked up anew, and one no longer
// in the map is skipped.
void RoutineRunner::Sweep() {
  if (finished_.empty()) return;
  std::vector<uint64_t> ids = std::move(finished_);
  finished_.clear();
  for (uint64_t id : ids) {
    auto it = slotOf_.find(id);
    if (it == slotOf_.end()) continue;
    Record& r = records_[it->second];
    if (r.running || r.handle) {
      finished_.push_back(id);  // still on the stack: freed later
      continue;
    }
    r = Record{};
    freeSlots_.push_back(it->second);
    slotOf_.erase(it);
  }
}

// A routine that stops itself carries on to its next suspension, where ResumeSlot destroys it. An
// id no longer known is ignored.
void RoutineRunner::Stop(RoutineHandle handle) {
  if (Record* r = Find(handle.id)) Finish(*r);
}

void RoutineRunner::StopAllOf(const Component& owner) {
  if (owner.routineIds_.empty()) return;
  // A copy, since Finish erases ids from the owner's list. Nested routines are listed too and may
  // have ended with their caller by the time their turn comes.
  std::vector<uint64_t> ids = owner.routineIds_;
  for (uint64_t id : ids)
    if (Record* r = Find(id)) Finish(*r);
}

void RoutineRunner::StopAllOfObject(const SceneObject& object) {
  // Every routine belongs to a component of its object.
  for (size_t i = 0; i < object.componentCount(); ++i) StopAllOf(object.ComponentAt(i));
}

bool RoutineRunner::IsRunning(RoutineHandle handle) {
  Record* r = Find(handle.id);
  return r && !r->finished;
}

// A running frame is not destroyed; ResumeSlot sees that its record is gone and returns. nextId_
// goes on counting, so handles from before match no later routine.
void RoutineRunner::Clear() {
  for (auto& r : records_) {
    if (!r.used) continue;
    if (!r.finished)
      if (auto* c = static_cast<Component*>(Registry::Resolve(r.owner))) std::erase(c->routineIds_, r.id);
    if (r.handle && !r.running) r.handle.destroy();
  }
  records_.clear();
  freeSlots_.clear();
  slotOf_.clear();
  finished_.clear();
  scaled_.clear();
  realtime_.clear();
  nextFrame_.clear();
  frameEnd_.clear();
  polled_.clear();
  // Also ends a walk in progress, which finds nothing left at its next test.
  walk_.clear();
  walking_ = false;
  live_ = 0;
}

// Nested routines count as well, each on its own.
size_t RoutineRunner::Count() { return live_; }

}  // namespace platform
