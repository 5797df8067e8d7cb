#pragma once
// A multicast event: listeners run in subscription order. Listeners added
// while the event is raised wait for the next raise; a listener tied to an
// owner is dropped once the owner is destroyed.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  uint64_t Subscribe(Listener fn) { return Add(ObjectId{}, std::move(fn)); }
  // Dropped automatically when owner is destroyed.
  uint64_t Subscribe(const Object& owner, Listener fn) { return Add(owner.objectId(), std::move(fn)); }
  void Unsubscribe(uint64_t id) {
    for (auto& e : entries_)
      if (e.id == id) e.removed = true;
  }
  void UnsubscribeAll(const Object& owner) {
    for (auto& e : entries_)
      if (e.owner == owner.objectId()) e.removed = true;
  }
  void Clear() {
    if (raising_ > 0) {
      for (auto& e : entries_) e.removed = true;
    } else {
      entries_.clear();
    }
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (!e.removed && (!e.owner || Registry::Resolve(e.owner))) ++n;
    return n;
  }

  void Raise(Args... args) {
    size_t n = entries_.size();
    // Removed entries are swept by the outermost raise, even when a listener throws.
    struct Guard {
      Event& e;
      ~Guard() {
        if (--e.raising_ == 0) std::erase_if(e.entries_, [](const Entry& x) { return x.removed; });
      }
    };
    ++raising_;
    Guard guard{*this};
    for (size_t i = 0; i < n; ++i) {
      if (entries_[i].removed) continue;
      if (entries_[i].owner && !Registry::Resolve(entries_[i].owner)) {
        entries_[i].removed = true;
        continue;
      }
      Listener fn = entries_[i].fn;  // the list can grow while it runs
      fn(args...);
    }
  }

 private:
  struct Entry {
    uint64_t id;
    ObjectId owner;
    Listener fn;
    bool removed;
  };
  uint64_t Add(ObjectId owner, Listener fn) {
    entries_.push_back({nextId_, owner, std::move(fn), false});
    return nextId_++;
  }
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int raising_ = 0;
};

}  // namespace platform
