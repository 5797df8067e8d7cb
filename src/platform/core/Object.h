#pragma once
// Base of everything the engine owns and hands out by handle (scene objects
// and components). The registry maps an index plus a generation to the live
// object, so a handle to a destroyed object resolves to nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct ObjectId {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class Object;

struct RegistrySlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

class Registry {
 public:
  static ObjectId Register(Object* object);
  // A handle whose target is bound later (used while copying a tree).
  static ObjectId Reserve();
  static void Bind(ObjectId id, Object* object);
  static void Unregister(ObjectId id);
  static Object* Resolve(ObjectId id) {
    if (id.index >= slots_.size()) return nullptr;
    const RegistrySlot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  static size_t LiveCount() { return live_; }
  // Counts the binds and frees of handles: while it stays as it was, every
  // handle resolves to what it resolved to then (a tween's target, kept).
  static uint64_t changes() { return changes_; }

  // The slot table as it is now, for a hot walk that registers and frees
  // nothing while it resolves (a tween frame's plain steps): held in locals,
  // it is not read again after every write the walk makes.
  struct View {
    const RegistrySlot* slots;
    size_t size;
    Object* Resolve(ObjectId id) const {
      if (id.index >= size) return nullptr;
      const RegistrySlot& s = slots[id.index];
      return s.generation == id.generation ? s.object : nullptr;
    }
  };
  static View Snapshot() { return {slots_.data(), slots_.size()}; }

 private:
  inline static std::vector<RegistrySlot> slots_{RegistrySlot{}};
  inline static std::vector<uint32_t> free_;
  inline static size_t live_ = 0;
  inline static uint64_t changes_ = 0;
};

class Object {
 public:
  Object() = default;
  // A copy is a new object with its own handle; the handle is not copied.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId objectId() const { return id_; }

 protected:
  void AssignId(ObjectId id) { id_ = id; }
  friend class SceneObject;
  friend class World;

 private:
  ObjectId id_;
};

}  // namespace platform
