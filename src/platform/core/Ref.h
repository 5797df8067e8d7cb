#pragma once
// Ref<T>: a generational handle to an engine-owned object. It reads as null
// once the target is destroyed; dereferencing a null Ref throws PlatformError.
// While a tree is being copied, Refs into the original tree are redirected to
// the copy as they are copied (see CloneRemap).
#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "platform/base/PlatformError.h"
#include "platform/core/Object.h"

namespace platform {

// Active only inside Clone: maps handles of the original tree to the copy.
struct CloneRemap {
  inline static thread_local const std::unordered_map<uint64_t, ObjectId>* active = nullptr;
  static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
  static ObjectId Map(ObjectId id) {
    if (!active || !id) return id;
    auto it = active->find(Key(id));
    return it == active->end() ? id : it->second;
  }
};

[[noreturn]] void ThrowNullRef(const char* typeName);

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : id_(p ? static_cast<const Object*>(p)->objectId() : ObjectId{}) {}
  Ref(T& p) : id_(static_cast<const Object&>(p).objectId()) {}
  Ref(const Ref& o) : id_(CloneRemap::Map(o.id_)) {}
  Ref& operator=(const Ref& o) {
    id_ = CloneRemap::Map(o.id_);
    return *this;
  }
  template <typename U>
    requires std::derived_from<U, T>
  Ref(const Ref<U>& o) : id_(CloneRemap::Map(o.id())) {}

  static Ref FromId(ObjectId id) { Ref r; r.id_ = id; return r; }

  T* get() const {
    Object* o = Registry::Resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const {
    T* p = get();
    if (!p) ThrowNullRef(typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  template <typename U>
  bool operator==(const Ref<U>& o) const {
    // Two null handles are equal, whatever they once pointed to.
    if (!get() && !o.get()) return true;
    return id_ == o.id();
  }
  bool operator==(const T* p) const { return get() == p; }

  // Checked downcast; null when the target is not a U.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace platform
