/*
 * Measures and cuts UTF-8 text through the engine's codec: the lengths step over one decoded code
 * point at a time, the cut works on a UTF-16 copy.
 */
#include "framework/text_units.h"

#include <algorithm>

#include "engine/core/utf8.h"

int Utf16Length(std::string_view utf8) {
  int n = 0;
  for (size_t i = 0; i < utf8.size();) {
    engine::utf8::Decoded d = engine::utf8::DecodeAt(utf8, i);
    n += engine::utf8::Utf16Units(d.codePoint);
    i += d.size;
  }
  return n;
}

int CodePointLength(std::string_view utf8) {
  int n = 0;
  for (size_t i = 0; i < utf8.size(); i += engine::utf8::DecodeAt(utf8, i).size) ++n;
  return n;
}

std::string Utf16Substr(std::string_view utf8, int start, int count) {
  std::u16string u = engine::utf8::ToUtf16(utf8);
  size_t from = size_t(std::clamp(start, 0, int(u.size())));
  // A negative count takes the rest of the text; substr shortens a count that runs past the end.
  size_t n = count < 0 ? std::u16string::npos : size_t(count);
  return engine::utf8::FromUtf16(std::u16string_view(u).substr(from, n));
}
