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
    // Two classes to a set, the last one cast first: the components of one
    // object often share a set, and a single slot made them push each other
    // out on every lookup (a dynamic_cast each time).
    constexpr unsigned kSetBits = 5;
    static thread_local Entry cache[1u << kSetBits][2];
    const std::type_info* type = &typeid(*c);
    // type_info objects sit a few dozen bytes apart: the high bits of a
    // multiplicative hash mix all of the address.
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type));
    Entry* set = cache[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kSetBits)];
    if (set[0].type != type) [[unlikely]] {
      if (set[1].type != type) {
        T* p = dynamic_cast<T*>(c);
        set[1] = set[0];
        set[0] = {type, p ? reinterpret_cast<std::byte*>(p) - reinterpret_cast<std::byte*>(c) : kNone};
        return p;
      }
      const Entry hit = set[1];
      set[1] = set[0];
      set[0] = hit;
    }
    const Entry& e = set[0];
    if (e.offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(c) + e.offset);
  }
}

template <typename T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace platform
