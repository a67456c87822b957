#pragma once
// A 128-bit globally unique id and its 36-character text form of 8-4-4-4-12
// hexadecimal digits with hyphens.
//
//   engine::Guid id = engine::Guid::NewGuid();
//   std::optional<engine::Guid> back = engine::Guid::Parse(id.ToString());

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Guid {
  std::array<uint8_t, 16> bytes{};

  // A random (version 4) id from the system's entropy source.
  static Guid NewGuid();
  // Lower-case hexadecimal, "00000000-0000-0000-0000-000000000000" for the
  // empty id.
  std::string ToString() const;
  // The 36-character form, optionally in braces, digits in either case;
  // nothing for any other text.
  static std::optional<Guid> Parse(std::string_view text);

  bool operator==(const Guid&) const = default;
};

}  // namespace engine
