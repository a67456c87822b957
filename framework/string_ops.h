#pragma once
// The string operations shared by Tarnwick::Basic::String and
// Velkor::StringCustom. Lengths and positions count UTF-16 code units.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "framework/text_units.h"

namespace framework_detail {

struct StringOps {
  // The items that are neither null nor empty, joined.
  static std::string Append(const std::vector<NullableText>* items);
  // The text forms that are not empty of the items that are not null.
  static std::string Append(const std::vector<engine::Value>* items);
  // Equal ignoring letter case.
  static bool CompareLikeSize(const std::string& a, const std::string& b);
  static std::string SubstringLeft(const std::string& text, int n);
  static std::string SubstringRight(const std::string& text, int n);
  // From position `start` (1-based) to the end.
  static std::string SubstringMiddle(const std::string& text, int start);
  static std::string SubstringMiddle(const std::string& text, int start, int length);
  static bool HasString(const NullableText& target, const NullableText& word);
};

}  // namespace framework_detail
