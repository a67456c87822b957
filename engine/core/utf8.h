#pragma once
// The one UTF-8 codec of the game: decoding to code points, encoding back,
// and the UTF-16 forms the text rules and the crypto keys count in.
//
//   for (size_t i = 0; i < s.size();) {
//     utf8::Decoded d = utf8::DecodeAt(s, i);
//     i += d.size;  // always at least 1
//   }
//
// Well-formed UTF-8 only: overlong forms, surrogates (U+D800..U+DFFF) and
// values past U+10FFFF are invalid. Each maximal subpart of an invalid
// sequence (the longest start of a well-formed sequence, or one byte where
// none starts) reads as one U+FFFD, as the Unicode standard recommends, so
// "\xE3\x81" cut short is one U+FFFD and "\xC0\xAF" is two.
// Encoding writes U+FFFD for a surrogate or a value past U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint = kReplacement;
  size_t size = 1;  // bytes read: the sequence, or the maximal invalid subpart
  bool valid = false;
};

// The code point starting at byte `at` of `text` (at < text.size()).
Decoded DecodeAt(std::string_view text, size_t at);
std::u32string Decode(std::string_view text);
// The code point at byte `at`, moving `at` past it (or past the invalid
// subpart); for walking a text without building a copy.
inline char32_t Next(std::string_view text, size_t& at) {
  Decoded d = DecodeAt(text, at);
  at += d.size;
  return d.codePoint;
}

void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

// 1, or 2 for a code point beyond the basic plane (a surrogate pair).
inline int Utf16Units(char32_t codePoint) {
  return codePoint >= 0x10000 ? 2 : 1;
}
void AppendUtf16(std::u16string& out, char32_t codePoint);
std::u16string ToUtf16(std::string_view text);
// The code point starting at unit `at` of `units`, and how many units it
// took; a lone surrogate reads as U+FFFD.
Decoded DecodeUtf16At(std::u16string_view units, size_t at);
std::string FromUtf16(std::u16string_view units);

// The byte length of the last code point (or invalid subpart) of a
// non-empty text, as decoding from the start would find it.
size_t LastSize(std::string_view text);

}  // namespace engine::utf8
