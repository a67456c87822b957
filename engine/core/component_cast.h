#pragma once
// The type test behind GetComponent and FindObjectOfType: a component's
// class gets a small number when its first instance is attached, and each
// lookup type keeps, per class number, where its part lies inside that
// class (or that there is none). The first test of a class against a type
// is a dynamic_cast; every later one is a table read.
//
//   if (Button* b = detail::ComponentAs<Button>(c)) ...
//
// The tables describe classes, not objects, so they stay valid for the
// whole process and need no reset.

#include <climits>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"

namespace engine::detail {

// The number of a component's most-derived class; the same for every
// instance of the class.
uint32_t ComponentClassIndex(const std::type_info& type);

template <class T>
struct CastTable {
  static constexpr int32_t kUnknown = INT32_MIN;
  static constexpr int32_t kNone = INT32_MIN + 1;
  // Per class number: the byte offset from the Component part to the T
  // part, kNone when the class is not a T, kUnknown before its first test.
  static inline std::vector<int32_t> offsets;

  static T* Learn(Component* c, uint32_t index) {
    T* t = dynamic_cast<T*>(c);
    if (index == kNoClass) return t;
    if (offsets.size() <= index) offsets.resize(size_t(index) + 1, kUnknown);
    const auto* from = reinterpret_cast<const char*>(c);
    const auto* to = reinterpret_cast<const char*>(t);
    offsets[index] = t ? int32_t(to - from) : kNone;
    return t;
  }
};

// c as a T (a component class or any other base of one), or null when its
// class is not one; what dynamic_cast<T*>(c) gives.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    using Table = CastTable<std::remove_cv_t<T>>;
    const uint32_t index = c->classIndex();
    if (index < Table::offsets.size()) {
      const int32_t off = Table::offsets[index];
      if (off == Table::kNone) return nullptr;
      if (off != Table::kUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
    }
    return Table::Learn(c, index);
  }
}

}  // namespace engine::detail
