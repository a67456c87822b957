#pragma once
// Enumerations by name. An enumeration that is parsed or labelled lists its
// members once, in declaration order, with the label where it has one:
//
//   template <> struct EnumInfo<Shape> {
//     static constexpr EnumMember<Shape> members[] = {
//         {"Circle", Shape::Circle, "丸"}, {"Square", Shape::Square}};
//   };

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/text_units.h"

template <class E>
struct EnumMember {
  std::string_view name;
  E value;
  const char* label = nullptr;  // the EnumLabelAttribute of the member, if any
};

template <class E>
struct EnumInfo;  // specialised per enumeration

namespace framework_detail {

std::string_view TrimSpaces(std::string_view s);

template <class E>
std::span<const EnumMember<E>> MembersOf() {
  if constexpr (requires { EnumInfo<E>::members; })
    return std::span<const EnumMember<E>>(EnumInfo<E>::members);
  else
    return {};
}

// One name or number of a parse; nothing when it is neither.
template <class E>
std::optional<std::underlying_type_t<E>> ParsePart(std::string_view part) {
  using U = std::underlying_type_t<E>;
  part = TrimSpaces(part);
  if (part.empty()) return std::nullopt;
  for (const auto& m : MembersOf<E>())
    if (m.name == part) return U(m.value);
  char first = part.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    if (first == '+') part.remove_prefix(1);
    U out{};
    auto r = std::from_chars(part.data(), part.data() + part.size(), out);
    if (r.ec == std::errc() && r.ptr == part.data() + part.size()) return out;
  }
  return std::nullopt;
}

// The platform parser: a name, a number, or names and numbers joined by ",".
template <class E>
std::optional<E> TryParse(const NullableText& value) {
  using U = std::underlying_type_t<E>;
  if (!value) return std::nullopt;
  std::string_view text = *value;
  U combined{};
  bool any = false;
  while (true) {
    size_t comma = text.find(',');
    auto part = ParsePart<E>(text.substr(0, comma));
    if (!part) return std::nullopt;
    combined = U(combined | *part);
    any = true;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (!any) return std::nullopt;
  return E(combined);
}

struct EnumOps {
  // The member the text names; on any failure the member with the lowest
  // value, compared unsigned.
  template <class E>
  static E Parse(const NullableText& value) {
    return Parse<E>(value, E{});
  }
  // As above; `defaultValue` only for an enumeration without members.
  template <class E>
  static E Parse(const NullableText& value, E defaultValue) {
    if (auto parsed = TryParse<E>(value)) return *parsed;
    auto members = MembersOf<E>();
    if (members.empty()) return defaultValue;
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
    return std::min_element(
               members.begin(), members.end(),
               [](const auto& a, const auto& b) { return Unsigned(a.value) < Unsigned(b.value); })
        ->value;
  }
};

}  // namespace framework_detail
