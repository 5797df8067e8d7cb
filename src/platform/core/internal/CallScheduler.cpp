/*
 * Runs functions after a delay in scaled time, from a table of reusable slots and a heap of due
 * times that point into it. Scheduling fills a slot, stamps it with a sequence number and the
 * current frame, and pushes a heap item; RunDue pops what is due, sorts it by sequence and runs
 * it. Cancelling frees the slot but leaves its heap item behind, told as stale by its generation.
 * A repeating call keeps its slot while it runs, so cancelling it then only marks it.
 */
#include "platform/core/internal/CallScheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace platform {

// Null means either a global call or an owner that is gone; callers test e.owner to tell the two
// apart.
Component* CallScheduler::OwnerOf(const Entry& e) {
  return e.owner ? static_cast<Component*>(Registry::Resolve(e.owner)) : nullptr;
}

uint32_t CallScheduler::Alloc() {
  if (!free_.empty()) {
    uint32_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  // Growing may move every entry, so an Entry reference taken before Alloc must not be used after
  // it.
  entries_.emplace_back();
  return uint32_t(entries_.size() - 1);
}

void CallScheduler::Push(uint32_t slot) {
  const Entry& e = entries_[slot];
  heap_.push_back({e.due, e.seq, slot, e.generation});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void CallScheduler::Free(uint32_t slot) {
  Entry& e = entries_[slot];
  e.used = false;
  e.running = false;
  e.cancelled = false;
  e.fn = nullptr;
  e.name.clear();
  e.owner = {};
  // Outdates the heap and batch items that still name this slot; on wrap-around 0 is skipped, so
  // 4294967295 is followed by 1.
  if (++e.generation == 0) e.generation = 1;
  free_.push_back(slot);
}

// A null owner leaves the owner's slot list alone, for callers that have emptied it already or
// whose owner is gone. A call already cancelled returns early, so live_ is not lowered twice.
void CallScheduler::Drop(uint32_t slot, Component* owner) {
  Entry& e = entries_[slot];
  if (!e.used || e.cancelled) return;
  if (owner) {
    auto& slots = owner->callSlots_;
    if (auto it = std::find(slots.begin(), slots.end(), slot); it != slots.end()) slots.erase(it);
  }
  --live_;
  if (e.running) {
    e.cancelled = true;  // freed once its call returns
    return;
  }
  Free(slot);
}

void CallScheduler::Add(Component& owner, std::string_view name, double delay, double period, bool repeating,
                        std::function<void()> fn) {
  uint32_t slot = Alloc();
  Entry& e = entries_[slot];
  e.owner = owner.objectId();
  e.name.assign(name);
  // A negative delay counts as 0.
  e.due = Time::nowPrecise + std::max(0.0, delay);
  e.period = period;
  e.seq = nextSeq_++;
  e.frame = Time::frame;
  e.used = true;
  e.repeating = repeating;
  e.fn = std::move(fn);
  owner.callSlots_.push_back(slot);
  ++live_;
  Push(slot);
}

void CallScheduler::AddGlobal(double delay, std::function<void()> fn) {
  uint32_t slot = Alloc();
  Entry& e = entries_[slot];
  e.owner = {};
  e.due = Time::nowPrecise + std::max(0.0, delay);
  e.period = 0;
  e.seq = nextSeq_++;
  e.frame = Time::frame;
  e.used = true;
  e.repeating = false;
  e.fn = std::move(fn);
  ++live_;
  Push(slot);
}

void CallScheduler::Cancel(const Component& owner, std::string_view name) {
  auto& c = const_cast<Component&>(owner);
  // Backwards, because Drop erases the slot from this very list; the indexes still to visit stay
  // valid.
  for (size_t i = c.callSlots_.size(); i-- > 0;) {
    uint32_t slot = c.callSlots_[i];
    if (entries_[slot].name == name) Drop(slot, &c);
  }
}

void CallScheduler::CancelAllOf(const Component& owner) {
  auto& c = const_cast<Component&>(owner);
  // Taking the whole list first spares Drop a search and an erase for each slot.
  std::vector<uint32_t> slots = std::move(c.callSlots_);
  c.callSlots_.clear();
  for (uint32_t slot : slots) Drop(slot, nullptr);
}

bool CallScheduler::Has(const Component& owner, std::string_view name) {
  for (uint32_t slot : owner.callSlots_)
    if (entries_[slot].name == name) return true;
  return false;
}

bool CallScheduler::HasAny(const Component& owner) { return !owner.callSlots_.empty(); }

void CallScheduler::ForgetOwner(Component& owner) { CancelAllOf(owner); }

void CallScheduler::RunDue() {
  const double limit = Time::nowPrecise + Time::kDueSlack;
  // Most frames nothing falls due: the earliest pending call says so.
  if (heap_.empty() || !(heap_.front().due <= limit)) {
    PruneStale();
    return;
  }
  // Gather what is due; calls made in this frame (this phase included) wait
  // for a later frame. Due calls then run in scheduling order.
  batch_.clear();
  std::vector<Due> hold;
  while (!heap_.empty() && heap_.front().due <= limit) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    Due d = heap_.back();
    heap_.pop_back();
    const Entry& e = entries_[d.slot];
    if (!e.used || e.cancelled || e.generation != d.generation) continue;  // stale
    if (e.frame >= Time::frame) {
      // Put back only after the loop: pushed at once, the item would be due again and the loop
      // would not end.
      hold.push_back(d);
      continue;
    }
    batch_.push_back(d);
  }
  for (const Due& d : hold) {
    heap_.push_back(d);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
  }
  if (batch_.size() > 1)
    std::sort(batch_.begin(), batch_.end(), [](const Due& a, const Due& b) { return a.seq < b.seq; });
  // Calls may schedule more (batch_ must not be reused by a nested run).
  std::vector<Due> batch = std::move(batch_);
  batch_.clear();
  for (const Due& d : batch) {
    Entry& e = entries_[d.slot];
    if (!e.used || e.cancelled || e.generation != d.generation) continue;  // cancelled by an earlier call
    Component* owner = OwnerOf(e);
    if (e.owner && !owner) {
      Drop(d.slot, nullptr);
      continue;
    }
    // The function is moved out because the call may schedule others and so move the entries, or
    // cancel itself.
    std::function<void()> fn = std::move(e.fn);
    std::string name;
    uint32_t generation = e.generation;
    bool repeating = e.repeating;
    ObjectId ownerId = e.owner;
    if (repeating) {
      // Counts from the old due time, not from now, so late frames add no drift. With due 1.0,
      // period 0.1 and now 1.35 it runs once and is next due at 1.1; the new frame stamp leaves
      // that run to the next frame.
      e.due += e.period > 0 ? e.period : 0.0;
      e.frame = Time::frame;
      e.running = true;
    } else {
      name = std::move(e.name);
      // A one-shot call is gone before it runs, so its function may schedule the same name again.
      Drop(d.slot, owner);
    }
    try {
      fn();
    } catch (...) {
      // The call may have destroyed its owner: look it up again.
      auto* c = dynamic_cast<Component*>(ownerId ? Registry::Resolve(ownerId) : nullptr);
      if (repeating && d.slot < entries_.size() && entries_[d.slot].generation == generation)
        name = entries_[d.slot].name;
      std::string what = "unknown exception";
      try {
        throw;
      } catch (const std::exception& ex) {
        what = ex.what();
      } catch (...) {
      }
      Log::Errorf("delayed call '{}' on '{}' failed: {}", name, c ? c->name() : std::string("?"), what);
    }
    if (!repeating || d.slot >= entries_.size()) continue;
    // Looked up anew, since the call may have grown entries_ and left e dangling.
    Entry& after = entries_[d.slot];
    if (after.generation != generation || !after.used) continue;
    after.running = false;
    if (after.cancelled) {
      // Drop or Clear has already taken it out of live_, so only the slot is left to free.
      Free(d.slot);
      continue;
    }
    after.fn = std::move(fn);
    Push(d.slot);
  }
  if (batch_.capacity() < batch.capacity()) batch_ = std::move(batch);
  batch_.clear();
  PruneStale();
}

void CallScheduler::PruneStale() {
  // Cancelled calls leave stale heap items behind: rebuild when they dominate.
  if (heap_.size() > 2 * live_ + 64) {
    std::erase_if(heap_, [](const Due& d) {
      const Entry& e = entries_[d.slot];
      return !e.used || e.cancelled || e.generation != d.generation;
    });
    std::make_heap(heap_.begin(), heap_.end(), Later{});
  }
}

void CallScheduler::Clear() {
  for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
    Entry& e = entries_[slot];
    if (!e.used) continue;
    if (Component* c = OwnerOf(e)) c->callSlots_.clear();
    if (e.running) {
      // RunDue is inside this call further up the stack and frees the slot when it returns.
      e.cancelled = true;
      continue;
    }
    Free(slot);
  }
  heap_.clear();
  batch_.clear();
  live_ = 0;
}

// Unlike live_, this leaves out calls whose owner no longer resolves.
size_t CallScheduler::Count() {
  size_t n = 0;
  for (auto& e : entries_)
    if (e.used && !e.cancelled && (!e.owner || Registry::Resolve(e.owner))) ++n;
  return n;
}

}  // namespace platform
