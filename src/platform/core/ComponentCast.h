#pragma once
// dynamic_cast<T*> from a component, remembered per class: the lookups
// (Get<T>, GetAll<T>, the finders, the pointer events) cast every component of
// an object each time, and a failed dynamic_cast walks the class tree with
// string compares. For one complete class the place of T inside it is fixed
// (no component class uses virtual bases), so the first cast of each class
// is kept: its offset, or that the class is no T.
//
// Keyed by the class's type_info address; a class seen under two type_info
// objects only takes two entries. Objects under construction or destruction
// report their current class and cast as that class, as dynamic_cast does.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"

namespace platform {

template <typename T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;  // an upcast (Component, Object)
  } else {
    if (c == nullptr) return nullptr;
    static_assert(std::is_polymorphic_v<T>);
    struct Entry {
      const std::type_info* type = nullptr;
      std::ptrdiff_t offset = 0;
    };
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    constexpr size_t kSlots = 32;
    static thread_local Entry cache[kSlots];
    const std::type_info* type = &typeid(*c);
    // type_info objects are a few dozen bytes apart: drop the low bits, mix the rest.
    auto bits = reinterpret_cast<uintptr_t>(type);
    Entry& e = cache[((bits >> 4) ^ (bits >> 9)) & (kSlots - 1)];
    if (e.type != type) [[unlikely]] {
      T* p = dynamic_cast<T*>(c);
      e.type = type;
      e.offset = p ? reinterpret_cast<std::byte*>(p) - reinterpret_cast<std::byte*>(c) : kNone;
      return p;
    }
    if (e.offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(c) + e.offset);
  }
}

template <typename T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace platform
