#pragma once
// The game clock's once-per-second event. Adding or removing a listener
// builds a new list, so a tick that is running keeps calling the list it
// started with: a listener removed during a tick still hears that tick, one
// added during it waits for the next.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/RefreshSec.h"

namespace game {

class RefreshSecEvent {
 public:
  // The id removes the listener again.
  uint64_t Add(RefreshSec listener) {
    auto next = std::make_shared<std::vector<Entry>>(*entries_);
    next->push_back({nextId_, std::move(listener)});
    entries_ = std::move(next);
    return nextId_++;
  }
  void Remove(uint64_t id) {
    auto next = std::make_shared<std::vector<Entry>>();
    for (const Entry& e : *entries_)
      if (e.id != id) next->push_back(e);
    entries_ = std::move(next);
  }
  void Clear() { entries_ = std::make_shared<std::vector<Entry>>(); }
  bool HasListeners() const { return !entries_->empty(); }
  size_t Count() const { return entries_->size(); }

  void Raise() const {
    std::shared_ptr<const std::vector<Entry>> list = entries_;
    for (const Entry& e : *list)
      if (e.fn) e.fn();
  }

 private:
  struct Entry {
    uint64_t id;
    RefreshSec fn;
  };
  std::shared_ptr<const std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
  uint64_t nextId_ = 1;
};

}  // namespace game
