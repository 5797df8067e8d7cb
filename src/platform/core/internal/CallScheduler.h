#pragma once
// Named delayed and repeating calls of components, in scaled time. Due calls
// run in the frame's call phase in the order they were scheduled; a call of
// delay 0 runs in the next frame.
//
// Pending calls sit in a heap by due time, so a frame costs what falls due,
// not what is pending; each owner keeps the slots of its own calls, so
// cancelling by name or owner walks only that owner's calls.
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
  // The owner is being destroyed: its calls are dropped now (a walk of its
  // own calls only).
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
    double due = 0;
    double period = 0;
    uint64_t seq = 0;  // scheduling order: due calls run in this order
    int64_t frame = 0;
    uint32_t generation = 1;
    bool used = false;
    bool repeating = false;
    bool running = false;    // its function is out for the call
    bool cancelled = false;  // dropped while running: freed when it returns
    std::function<void()> fn;
  };
  struct Due {
    double due;
    uint64_t seq;
    uint32_t slot, generation;
  };
  struct Later {  // heap order: earliest due first, then scheduling order
    bool operator()(const Due& a, const Due& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };
  static uint32_t Alloc();
  static void Push(uint32_t slot);
  // Ends a pending call: off its owner's list, its slot freed (or marked,
  // while it runs). Heap items of a freed slot go stale by generation.
  static void Drop(uint32_t slot, Component* owner);
  static void Free(uint32_t slot);
  static void PruneStale();
  static Component* OwnerOf(const Entry& e);

  inline static std::vector<Entry> entries_;
  inline static std::vector<uint32_t> free_;
  inline static std::vector<Due> heap_;
  inline static std::vector<Due> batch_;
  inline static uint64_t nextSeq_ = 1;
  inline static size_t live_ = 0;
};

}  // namespace platform
