/*
 * Makes random ids and converts them to and from hexadecimal text. Writing and reading share one
 * layout: bytes in array order, high digit first, so the text of an id parses back to the same
 * bytes.
 */
#include "engine/core/guid.h"

#include <random>

namespace engine {
namespace {
constexpr const char* kDigits = "0123456789abcdef";
// Where the hyphens stand in the text form.
constexpr bool IsHyphen(size_t i) {
  return i == 8 || i == 13 || i == 18 || i == 23;
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Guid Guid::NewGuid() {
  std::random_device source;
  Guid g;
  for (size_t i = 0; i < g.bytes.size(); i += 4) {
    const uint32_t r = source();
    // One 32-bit draw fills four bytes, lowest first: 0x11223344 is stored as 44 33 22 11.
    for (size_t k = 0; k < 4; ++k) g.bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
  }
  g.bytes[6] = static_cast<uint8_t>((g.bytes[6] & 0x0F) | 0x40);  // version 4
  g.bytes[8] = static_cast<uint8_t>((g.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return g;
}

std::string Guid::ToString() const {
  std::string out;
  out.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0x0F];
  }
  return out;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  // Braces count only as a pair around exactly 36 characters.
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
  if (text.size() != 36) return std::nullopt;
  Guid g;
  size_t nibble = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHyphen(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int v = HexValue(text[i]);
    if (v < 0) return std::nullopt;
    uint8_t& b = g.bytes[nibble / 2];
    // The high digit comes first: "4f" stores 0x40, then ORs in 15 to give 0x4f. Four hyphens
    // leave 32 digits, so the index stops at 15.
    b = static_cast<uint8_t>(nibble % 2 ? (b | v) : (v << 4));
    ++nibble;
  }
  return g;
}

}  // namespace engine
