#include "engine/core/utf8.h"

#include <cassert>

namespace engine::utf8 {
namespace {

struct Lead {
  int continuations;  // -1: no sequence starts with this byte
  unsigned char secondLow, secondHigh;
};

// The second byte's range rules out overlong forms (E0, F0), surrogates (ED)
// and values past U+10FFFF (F4); later bytes are always 80..BF.
Lead LeadOf(unsigned char b) {
  if (b < 0x80) return {0, 0, 0};
  if (b < 0xC2) return {-1, 0, 0};
  if (b < 0xE0) return {1, 0x80, 0xBF};
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b < 0xF0) return {2, 0x80, 0xBF};
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b < 0xF4) return {3, 0x80, 0xBF};
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

bool IsScalar(char32_t c) {
  return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

Decoded DecodeAt(std::string_view text, size_t at) {
  assert(at < text.size());
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
  unsigned char b = byte(0);
  Lead lead = LeadOf(b);
  if (lead.continuations == 0) return {b, 1, true};
  if (lead.continuations < 0) return {};
  char32_t c = b & (0x3F >> lead.continuations);
  for (int k = 1; k <= lead.continuations; ++k) {
    size_t n = size_t(k);
    if (at + n >= text.size()) return {kReplacement, n, false};
    unsigned char next = byte(n);
    unsigned char low = k == 1 ? lead.secondLow : 0x80;
    unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
    if (next < low || next > high) return {kReplacement, n, false};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, size_t(lead.continuations) + 1, true};
}

std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    Decoded d = DecodeAt(text, i);
    out.push_back(d.codePoint);
    i += d.size;
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  if (!IsScalar(c)) c = kReplacement;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string Encode(std::u32string_view codePoints) {
  std::string out;
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (!IsScalar(c)) c = kReplacement;
  if (c >= 0x10000) {
    c -= 0x10000;
    out += char16_t(0xD800 + (c >> 10));
    out += char16_t(0xDC00 + (c & 0x3FF));
  } else {
    out += char16_t(c);
  }
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    Decoded d = DecodeAt(text, i);
    AppendUtf16(out, d.codePoint);
    i += d.size;
  }
  return out;
}

Decoded DecodeUtf16At(std::u16string_view units, size_t at) {
  assert(at < units.size());
  char32_t u = units[at];
  if (u < 0xD800 || u > 0xDFFF) return {u, 1, true};
  if (u <= 0xDBFF && at + 1 < units.size()) {
    char32_t low = units[at + 1];
    if (low >= 0xDC00 && low <= 0xDFFF)
      return {0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), 2, true};
  }
  return {};
}

std::string FromUtf16(std::u16string_view units) {
  std::string out;
  for (size_t i = 0; i < units.size();) {
    Decoded d = DecodeUtf16At(units, i);
    Append(out, d.codePoint);
    i += d.size;
  }
  return out;
}

size_t LastSize(std::string_view text) {
  assert(!text.empty());
  // The last code point is at most 4 bytes long, so it starts within the
  // last 4 bytes. Decoding from there agrees with decoding from the start:
  // bytes inside a sequence that began earlier are continuation bytes, each
  // read as one invalid byte, so both reach that sequence's end together.
  size_t start = text.size() > 4 ? text.size() - 4 : 0;
  size_t last = start;
  for (size_t i = start; i < text.size();) {
    last = i;
    i += DecodeAt(text, i).size;
  }
  return text.size() - last;
}

}  // namespace engine::utf8
