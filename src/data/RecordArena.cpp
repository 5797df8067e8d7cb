#include "data/RecordArena.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace game {
namespace {

// Blocks are one size, under the heap's own mmap threshold; a request too
// big for one gets a block of its own.
constexpr size_t kBlock = 64 * 1024;
// Loads repeat, so a few emptied blocks are kept for the next arena rather
// than handed back to the heap, which would trim and then regrow (page
// faults) on every load.
constexpr size_t kMaxSpares = 16;
std::atomic<int64_t> liveArenas{0};

struct Spares {
  std::mutex mutex;
  std::vector<void*> blocks;
};
Spares& TheSpares() {
  static auto* spares = new Spares();  // arenas may die during exit
  return *spares;
}

void* TakeBlock(size_t size) {
  if (size == kBlock) {
    Spares& s = TheSpares();
    std::lock_guard lock(s.mutex);
    if (!s.blocks.empty()) {
      void* block = s.blocks.back();
      s.blocks.pop_back();
      return block;
    }
  }
  void* raw = std::malloc(size);
  if (raw == nullptr) throw std::bad_alloc();
  return raw;
}

void GiveBack(void* block, size_t size) {
  if (size == kBlock) {
    Spares& s = TheSpares();
    std::lock_guard lock(s.mutex);
    if (s.blocks.size() < kMaxSpares) {
      s.blocks.push_back(block);
      return;
    }
  }
  std::free(block);
}

}  // namespace

RecordArena::Scope::Scope() : arena_(new RecordArena()), outer_(current_) {
  current_ = arena_;
}

RecordArena::Scope::~Scope() {
  current_ = outer_;
  arena_->CloseScope();
}

RecordArena::RecordArena() { liveArenas.fetch_add(1, std::memory_order_relaxed); }

int64_t RecordArena::LiveArenas() { return liveArenas.load(std::memory_order_relaxed); }

RecordArena::~RecordArena() {
  liveArenas.fetch_sub(1, std::memory_order_relaxed);
  while (head_ != nullptr) {
    Block* next = head_->next;
    GiveBack(head_, head_->size);
    head_ = next;
  }
}

void RecordArena::AddBlock(size_t atLeast) {
  size_t size = std::max(kBlock, atLeast + sizeof(Block));
  void* raw = TakeBlock(size);
  auto* block = static_cast<Block*>(raw);
  block->next = head_;
  block->size = size;
  head_ = block;
  cursor_ = static_cast<std::byte*>(raw) + sizeof(Block);
  end_ = static_cast<std::byte*>(raw) + size;
}

void* RecordArena::AllocateInNewBlock(size_t bytes, size_t align) {
  AddBlock(bytes + align);
  auto at = (reinterpret_cast<uintptr_t>(cursor_) + align - 1) & ~(uintptr_t{align} - 1);
  cursor_ = reinterpret_cast<std::byte*>(at + bytes);
  ++handedOut_;
  return reinterpret_cast<std::byte*>(at);
}

void RecordArena::Release() {
  if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void RecordArena::CloseScope() {
  // Trade the scope's hold for the objects it handed out.
  int64_t drop = kScopeHold - handedOut_;
  if (live_.fetch_sub(drop, std::memory_order_acq_rel) == drop) delete this;
}

}  // namespace game
