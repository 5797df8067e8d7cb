#pragma once
// Named delayed and repeating calls of components, in scaled time. Due calls
// run in the frame's call phase in the order they were scheduled; a call of
// delay 0 runs in the next frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Component;

class CallScheduler {
 public:
  static void Add(Component& owner, std::string_view name, double delay, double period, bool repeating,
                  std::function<void()> fn);
  // A call owned by no component (delayed destroys, engine chores).
  static void AddGlobal(double delay, std::function<void()> fn);
  static void Cancel(const Component& owner, std::string_view name);
  static void CancelAllOf(const Component& owner);
  // The owner is being destroyed: its calls are dropped in the next call
  // phase without a walk now (they can never run: the owner is gone).
  static void ForgetOwner(Component& owner);
  static bool Has(const Component& owner, std::string_view name);
  static bool HasAny(const Component& owner);
  static void RunDue();
  static void Clear();
  static size_t Count();

 private:
  struct Entry {
    ObjectId owner;  // null for global calls
    std::string name;
    double due;
    double period;
    bool repeating;
    bool cancelled;
    int64_t frame;
    std::function<void()> fn;
  };
  // Marks an entry done and keeps its owner's count of pending calls.
  static void Drop(Entry& e);
  inline static std::vector<Entry> entries_;
  inline static bool dirty_ = false;
  inline static bool ownersDied_ = false;
};

}  // namespace platform
