/*
 * Hands out slot indices paired with generations and reuses freed slots, the most recently freed
 * first.
 */
#include "platform/core/Object.h"

namespace platform {

ObjectId Registry::Register(Object* object) {
  ObjectId id = Reserve();
  Bind(id, object);
  return id;
}

ObjectId Registry::Reserve() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back(RegistrySlot{});
  }
  slots_[index].object = nullptr;
  ++live_;
  return {index, slots_[index].generation};
}

void Registry::Bind(ObjectId id, Object* object) {
  if (id.index < slots_.size() && slots_[id.index].generation == id.generation) {
    slots_[id.index].object = object;
    ++changes_;
  }
}

void Registry::Unregister(ObjectId id) {
  // Slot 0 belongs to the null handle and must never reach the free list.
  if (id.index == 0 || id.index >= slots_.size()) return;
  RegistrySlot& s = slots_[id.index];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  ++changes_;
  // Once {5, 1} is freed, slot 5 is at generation 2: old handles miss and a second Unregister
  // returns early.
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  free_.push_back(id.index);
  --live_;
}

Object::~Object() {
  if (id_) Registry::Unregister(id_);
}

}  // namespace platform
