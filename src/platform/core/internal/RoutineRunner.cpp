#include "platform/core/internal/RoutineRunner.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace detail {
void BeginWait(WaitState& w, WaitKind kind) {
  w.kind = kind;
  w.frame = Time::frame;
  w.predicate = nullptr;
  w.operation.reset();
  w.child = 0;
}
double ScaledNow() { return Time::nowPrecise; }
double RealNow() { return Time::realtimePrecise; }

bool StartChild(Routine child, uint64_t parent, uint64_t& childId) {
  auto* p = RoutineRunner::Find(parent);
  if (!p) return false;
  p->hasChildren = true;
  childId = RoutineRunner::Launch(p->owner, p->object, std::move(child), parent);
  // A caller stopped while its child ran suspends for good (it is freed).
  p = RoutineRunner::Find(parent);
  if (!p || p->finished) return true;
  auto* c = RoutineRunner::Find(childId);
  return c && !c->finished;
}
}  // namespace detail

bool RoutineHandle::IsRunning() const { return RoutineRunner::IsRunning(*this); }

RoutineRunner::Record* RoutineRunner::Find(uint64_t id) {
  // Ids grow with start order, so the records stay sorted by id.
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const Record& r, uint64_t v) { return r.id < v; });
  return (it != records_.end() && it->id == id) ? &*it : nullptr;
}

uint64_t RoutineRunner::Launch(ObjectId owner, ObjectId object, Routine routine, uint64_t parent) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  uint64_t id = nextId_++;
  h.promise().id = id;
  if (auto* c = static_cast<Component*>(Registry::Resolve(owner))) c->routineIds_.push_back(id);
  records_.push_back({id, owner, object, h, parent, false, false, false});
  ResumeAt(records_.size() - 1);
  return id;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.object().activeInHierarchy() || owner.object().destroying()) {
    Log::Errorf("StartRoutine: '{}' is inactive; the routine does not run", owner.name());
    return {};
  }
  return {Launch(owner.objectId(), owner.object().objectId(), std::move(routine), 0)};
}

void RoutineRunner::Finish(Record& r) {
  if (r.finished) return;
  r.finished = true;
  dirty_ = true;
  if (auto* c = static_cast<Component*>(Registry::Resolve(r.owner))) std::erase(c->routineIds_, r.id);
  uint64_t id = r.id;
  bool hasChildren = r.hasChildren;
  Routine::Handle frame;
  if (!r.running) frame = std::exchange(r.handle, {});
  // Nested routines end with their caller (by index: records can grow).
  if (hasChildren)
    for (size_t i = 0; i < records_.size(); ++i)
      if (records_[i].parent == id && !records_[i].finished) Finish(records_[i]);
  // Last: destroying the frame runs its locals' destructors, which may
  // start or stop routines.
  if (frame) frame.destroy();
}

void RoutineRunner::ResumeAt(size_t index) {
  Record* r = &records_[index];
  if (r->finished || !r->handle) return;
  uint64_t id = r->id;
  Routine::Handle h = r->handle;
  r->running = true;
  h.resume();
  r = Find(id);  // records may have grown
  if (!r) return;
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
    r->handle = {};
    h.destroy();
    return;
  }
  const WaitState& w = promise.wait;
  r->kind = w.kind;
  r->due = w.due;
  r->frame = w.frame;
  if (w.kind == WaitKind::FrameEnd) frameEndWaits_ = true;
  if (h.done()) {
    uint64_t parent = r->parent;
    Finish(*r);
    // A caller waiting on this nested routine goes on at once.
    if (parent) {
      if (Record* p = Find(parent); p && !p->finished && p->handle && p->handle.promise().wait.kind == WaitKind::Child &&
                                    p->handle.promise().wait.child == id && !p->running) {
        p->handle.promise().wait.kind = WaitKind::None;
        ResumeAt(static_cast<size_t>(p - records_.data()));
      }
    }
  }
}

bool RoutineRunner::Ready(const Record& r) {
  switch (r.kind) {
    case WaitKind::Scaled: return r.frame < Time::frame && Time::nowPrecise + Time::kDueSlack >= r.due;
    case WaitKind::Realtime: return r.frame < Time::frame && Time::realtimePrecise + Time::kDueSlack >= r.due;
    case WaitKind::NextFrame: return r.frame < Time::frame;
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
    case WaitKind::Until: return w.frame < Time::frame && w.predicate && w.predicate();
    case WaitKind::While: return w.frame < Time::frame && !(w.predicate && w.predicate());
    case WaitKind::Child: {
      Record* c = Find(w.child);
      return !c || c->finished;
    }
    case WaitKind::Async: return !w.operation || w.operation->IsDone();
  }
  return true;
}

void RoutineRunner::ResumeDue() {
  size_t n = records_.size();
  for (size_t i = 0; i < n; ++i) {
    Record& r = records_[i];
    if (r.finished || r.running || !r.handle) continue;
    bool ready;
    try {
      ready = Ready(r);
    } catch (const std::exception& e) {
      Log::Errorf("routine wait condition failed: {}", e.what());
      Finish(records_[i]);  // the condition may have started routines
      continue;
    }
    if (ready) ResumeAt(i);
  }
  Sweep();
}

void RoutineRunner::ResumeFrameEnd() {
  if (!frameEndWaits_) return;
  frameEndWaits_ = false;  // set again by routines that wait for a later frame end
  size_t n = records_.size();
  for (size_t i = 0; i < n; ++i) {
    Record& r = records_[i];
    if (r.finished || r.running || !r.handle) continue;
    if (r.kind == WaitKind::FrameEnd) ResumeAt(i);
  }
  Sweep();
}

void RoutineRunner::Sweep() {
  if (!dirty_) return;
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [](const Record& r) { return r.finished && !r.running && !r.handle; }),
                 records_.end());
  dirty_ = false;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (Record* r = Find(handle.id)) Finish(*r);
}

void RoutineRunner::StopAllOf(const Component& owner) {
  if (owner.routineIds_.empty()) return;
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

void RoutineRunner::Clear() {
  for (auto& r : records_) {
    if (!r.finished)
      if (auto* c = static_cast<Component*>(Registry::Resolve(r.owner))) std::erase(c->routineIds_, r.id);
    if (r.handle && !r.running) r.handle.destroy();
  }
  records_.clear();
  dirty_ = false;
  frameEndWaits_ = false;
}

size_t RoutineRunner::Count() {
  size_t n = 0;
  for (auto& r : records_)
    if (!r.finished) ++n;
  return n;
}

}  // namespace platform
