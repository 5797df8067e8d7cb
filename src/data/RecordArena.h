#pragma once
// Storage for the records and record maps that one load makes (a few
// thousand small objects; a heap block each was most of a load's time).
// While a RecordArena::Scope is open on a thread, NewRecord, NewIntMap and the
// maps' own entry storage on that thread come from the scope's arena. Each
// record is still its own shared_ptr with its own count, so sharing, weak
// references and lifetimes are as with make_shared. The arena's blocks are
// freed when the last object made in it is gone, on whatever thread (a few
// are kept for the next load, which would otherwise fault them in anew).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace game {

class RecordArena {
 public:
  // Opens an arena for this thread's loads until the scope ends; scopes nest
  // (the inner one is used while it is open).
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RecordArena* arena_;
    RecordArena* outer_;
  };

  // The arena of this thread's open scope, or null.
  static RecordArena* Current() { return current_; }

  // Inline: a load takes a couple of thousand of these.
  void* Allocate(size_t bytes, size_t align) {
    auto at = (reinterpret_cast<uintptr_t>(cursor_) + align - 1) & ~(uintptr_t{align} - 1);
    if (cursor_ == nullptr || at + bytes > reinterpret_cast<uintptr_t>(end_)) [[unlikely]] {
      return AllocateInNewBlock(bytes, align);
    }
    cursor_ = reinterpret_cast<std::byte*>(at + bytes);
    ++handedOut_;
    return reinterpret_cast<std::byte*>(at);
  }
  // One object made in this arena is gone.
  void Release();

  // Arenas not yet given back, for tests.
  static int64_t LiveArenas();

 private:
  RecordArena();
  ~RecordArena();
  void AddBlock(size_t atLeast);
  void* AllocateInNewBlock(size_t bytes, size_t align);
  void CloseScope();

  static inline thread_local RecordArena* current_ = nullptr;

  struct alignas(std::max_align_t) Block {
    Block* next;
    size_t size;
  };
  // The open scope's hold plus every live object. Objects are counted with a
  // plain counter while the scope is open (one thread) and added at its end.
  static constexpr int64_t kScopeHold = int64_t{1} << 62;
  std::atomic<int64_t> live_{kScopeHold};
  int64_t handedOut_ = 0;
  Block* head_ = nullptr;
  std::byte* cursor_ = nullptr;
  std::byte* end_ = nullptr;
};

// An allocator over a RecordArena for std::allocate_shared: the control
// block keeps a copy and gives its storage back through it.
template <class T>
class RecordArenaAllocator {
 public:
  using value_type = T;
  explicit RecordArenaAllocator(RecordArena* arena) : arena_(arena) {}
  template <class U>
  RecordArenaAllocator(const RecordArenaAllocator<U>& other) : arena_(other.arena()) {}

  T* allocate(size_t n) { return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T*, size_t) { arena_->Release(); }
  RecordArena* arena() const { return arena_; }

  template <class U>
  bool operator==(const RecordArenaAllocator<U>& other) const {
    return arena_ == other.arena();
  }

 private:
  RecordArena* arena_;
};

// The storage of the record maps' own arrays: while a scope is open on the
// allocating thread it comes from that scope's arena, else from the heap.
// Each block says where it came from, so any thread frees any block and a
// map may grow, shrink or move anywhere.
class RecordStorage {
 public:
  template <class T>
  static T* Make(size_t n) {
    static_assert(alignof(T) <= kHead);
    size_t bytes = n * sizeof(T) + kHead;
    RecordArena* arena = RecordArena::Current();
    void* raw = arena != nullptr ? arena->Allocate(bytes, kHead) : ::operator new(bytes);
    *static_cast<RecordArena**>(raw) = arena;
    return reinterpret_cast<T*>(static_cast<std::byte*>(raw) + kHead);
  }
  static void Free(void* p) noexcept {
    void* raw = static_cast<std::byte*>(p) - kHead;
    if (RecordArena* arena = *static_cast<RecordArena**>(raw)) {
      arena->Release();
    } else {
      ::operator delete(raw);
    }
  }

 private:
  static constexpr size_t kHead = alignof(std::max_align_t);
};

// A new default record: in this thread's open arena, else on the heap.
// Inline: a call hands the pointer back through memory in two halves, and
// the caller's move reads it as one, which stalls on every record of a load.
template <class R>
[[gnu::always_inline]] inline std::shared_ptr<R> NewRecord() {
  if (RecordArena* arena = RecordArena::Current()) return std::allocate_shared<R>(RecordArenaAllocator<R>(arena));
  return std::make_shared<R>();
}

}  // namespace game
