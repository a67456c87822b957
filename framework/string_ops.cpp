/*
 * Joins, cuts, compares and searches texts. The cutting functions measure in UTF-16 units first
 * and return what is there when more is asked for, so a request past the end shortens the result
 * instead of failing.
 */
#include "framework/string_ops.h"

#include <cctype>

#include "framework/enum_ops.h"
#include "framework/text_case.h"

namespace framework_detail {

// The result points into the caller's text and must not outlive it. The casts are needed because
// isspace is undefined for negative char values.
std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string StringOps::Append(const std::vector<NullableText>* items) {
  std::string out;
  if (!items) return out;
  for (const auto& s : *items)
    if (s) out += *s;
  return out;
}

std::string StringOps::Append(const std::vector<engine::Value>* items) {
  std::string out;
  if (!items) return out;
  for (const auto& v : *items)
    if (!v.IsNone()) out += v.AsString();
  return out;
}

bool StringOps::CompareLikeSize(const std::string& a, const std::string& b) {
  return EqualsIgnoreCaseAscii(a, b);
}

std::string StringOps::SubstringLeft(const std::string& text, int n) {
  if (Utf16Length(text) < n) return text;
  return Utf16Substr(text, 0, n);
}

std::string StringOps::SubstringRight(const std::string& text, int n) {
  int len = Utf16Length(text);
  if (len < n) return text;
  // "abcdef" with n = 2 has length 6, so the cut starts at index 4 and gives "ef".
  return Utf16Substr(text, len - n, n);
}

std::string StringOps::SubstringMiddle(const std::string& text, int start) {
  if (Utf16Length(text) < start) return "";
  // Positions count from 1, indexes from 0: start 3 in "abc" is index 2, "c".
  return Utf16Substr(text, start - 1);
}

std::string StringOps::SubstringMiddle(const std::string& text, int start, int length) {
  int len = Utf16Length(text);
  if (len < start) return "";
  // The last wanted position is start + length - 1. For "abcdef", 5 and 3 that is 7, past the
  // length 6, so the rest, "ef", is returned.
  if (len < start + length - 1) return Utf16Substr(text, start - 1);
  return Utf16Substr(text, start - 1, length);
}

bool StringOps::HasString(const NullableText& target, const NullableText& word) {
  // find would report an empty word in every text; here it counts as not found.
  if (!target || !word || target->empty() || word->empty()) return false;
  return target->find(*word) != std::string::npos;
}

}  // namespace framework_detail
