#pragma once
// Small helpers of the Velkor library: raising on a condition, and the label
// attached to an enumeration member.

#include <stdexcept>
#include <string>

#include "framework/enum_ops.h"

namespace Velkor {

// The label of an enumeration member (see EnumInfo in enum_ops.h).
class EnumLabelAttribute {
 public:
  explicit EnumLabelAttribute(std::string label) : Label(std::move(label)) {}
  std::string Label;
};

class Ext {
 public:
  template <class T, class Predicate, class Error>
  static T ThrowIf(T value, Predicate predicate, Error error) {
    if (predicate(value)) throw error;
    return value;
  }

  // The label of the member the value names; raises std::invalid_argument
  // "属性が設定されていません。" when it names none or the member has no label.
  template <class E>
  static std::string ToLabel(E value) {
    for (const auto& m : framework_detail::MembersOf<E>())
      if (m.value == value) {
        if (!m.label) break;
        return EnumLabelAttribute(m.label).Label;
      }
    throw std::invalid_argument("属性が設定されていません。");
  }
};

}  // namespace Velkor
