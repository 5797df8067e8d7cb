#include "platform/core/internal/CallScheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace platform {

void CallScheduler::Drop(Entry& e) {
  if (e.cancelled) return;
  e.cancelled = true;
  dirty_ = true;
  if (!e.owner) return;
  if (auto* c = static_cast<Component*>(Registry::Resolve(e.owner)); c && c->callCount_ > 0) --c->callCount_;
}

void CallScheduler::Add(Component& owner, std::string_view name, double delay, double period, bool repeating,
                        std::function<void()> fn) {
  ++owner.callCount_;
  entries_.push_back({owner.objectId(), std::string(name), Time::nowPrecise + std::max(0.0, delay),
                      period, repeating, false, Time::frame, std::move(fn)});
}

void CallScheduler::AddGlobal(double delay, std::function<void()> fn) {
  entries_.push_back({{}, {}, Time::nowPrecise + std::max(0.0, delay), 0, false, false, Time::frame, std::move(fn)});
}

void CallScheduler::Cancel(const Component& owner, std::string_view name) {
  if (owner.callCount_ == 0) return;
  for (auto& e : entries_)
    if (e.owner == owner.objectId() && e.name == name) Drop(e);
}

void CallScheduler::CancelAllOf(const Component& owner) {
  if (owner.callCount_ == 0) return;
  for (auto& e : entries_)
    if (e.owner == owner.objectId()) Drop(e);
}

bool CallScheduler::Has(const Component& owner, std::string_view name) {
  if (owner.callCount_ == 0) return false;
  for (auto& e : entries_)
    if (!e.cancelled && e.owner == owner.objectId() && e.name == name) return true;
  return false;
}

bool CallScheduler::HasAny(const Component& owner) { return owner.callCount_ > 0; }

void CallScheduler::ForgetOwner(Component& owner) {
  if (owner.callCount_ == 0) return;
  owner.callCount_ = 0;
  ownersDied_ = true;
}

void CallScheduler::RunDue() {
  if (ownersDied_) {
    ownersDied_ = false;
    for (auto& e : entries_)
      if (!e.cancelled && e.owner && !Registry::Resolve(e.owner)) {
        e.cancelled = true;
        dirty_ = true;
      }
  }
  // Calls scheduled while this runs wait for a later frame.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled || e.frame >= Time::frame || Time::nowPrecise + Time::kDueSlack < e.due) continue;
    Object* owner = e.owner ? Registry::Resolve(e.owner) : nullptr;
    if (e.owner && !owner) {
      e.cancelled = true;
      dirty_ = true;
      continue;
    }
    if (e.repeating) {
      e.due += e.period > 0 ? e.period : 0.0;
      e.frame = Time::frame;
    } else {
      Drop(e);
    }
    auto fn = e.fn;  // the entry can move while the call runs
    std::string name = e.name;
    ObjectId ownerId = e.owner;
    try {
      fn();
    } catch (...) {
      // The call may have destroyed its owner: look it up again.
      auto* c = dynamic_cast<Component*>(ownerId ? Registry::Resolve(ownerId) : nullptr);
      std::string what = "unknown exception";
      try {
        throw;
      } catch (const std::exception& ex) {
        what = ex.what();
      } catch (...) {
      }
      Log::Errorf("delayed call '{}' on '{}' failed: {}", name, c ? c->name() : std::string("?"), what);
    }
  }
  if (dirty_) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
    dirty_ = false;
  }
}

void CallScheduler::Clear() {
  for (auto& e : entries_) Drop(e);
  entries_.clear();
  dirty_ = false;
  ownersDied_ = false;
}

size_t CallScheduler::Count() {
  size_t n = 0;
  for (auto& e : entries_)
    if (!e.cancelled && (!e.owner || Registry::Resolve(e.owner))) ++n;
  return n;
}

}  // namespace platform
