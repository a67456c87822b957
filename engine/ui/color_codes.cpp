/*
 * Splits text into coloured runs in one pass, with a stack of colours whose top applies to the
 * text being read. Anything that isn't a complete code, such as "[0]", stays in the text as it is.
 */
#include "engine/ui/color_codes.h"

#include <optional>

namespace engine::ui {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The colour of a "[RRGGBB]" at the start of `s`.
std::optional<Color> ColorCode(std::string_view s, float alpha) {
  if (s.size() < 8 || s[0] != '[' || s[7] != ']') return std::nullopt;
  float channel[3];
  for (int i = 0; i < 3; ++i) {
    int hi = Hex(s[1 + 2 * i]), lo = Hex(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two hex digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
    channel[i] = (hi * 16 + lo) / 255.0f;
  }
  return Color(channel[0], channel[1], channel[2], alpha);
}

bool PopCode(std::string_view s) {
  return s.starts_with("[-]");
}

}  // namespace

std::vector<TextRun> ParseColorCodes(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  ParseColorCodes(text, base, runs, stack);
  return runs;
}

void ParseColorCodes(std::string_view text, Color base, std::vector<TextRun>& runs,
                     std::vector<Color>& stack) {
  stack.assign(1, base);
  size_t count = 0, start = 0;  // runs made; where the uncoded text began
  auto flush = [&](size_t end) {
    if (end > start) {
      if (count == runs.size()) runs.emplace_back();
      runs[count].text.assign(text.substr(start, end - start));
      runs[count++].color = stack.back();
    }
  };
  for (size_t i = 0; i < text.size();) {
    std::string_view rest = text.substr(i);
    if (auto c = ColorCode(rest, base.a)) {
      // The text so far is closed before the stack changes, as flush takes its colour from the
      // top. In "[FF0000]ab[-]c", "ab" is flushed at 10 in red, then "c" at 14 in the base colour.
      flush(i);
      stack.push_back(*c);
      start = i += 8;
    } else if (PopCode(rest)) {
      flush(i);
      // The base stays at the bottom, so a surplus "[-]" changes nothing and back() is always
      // valid.
      if (stack.size() > 1) stack.pop_back();
      start = i += 3;
    } else {
      ++i;
    }
  }
  flush(text.size());
  // Drops runs left over from a longer earlier text.
  runs.resize(count);
}

std::string StripColorCodes(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseColorCodes(text, Color::white())) out += r.text;
  return out;
}

}  // namespace engine::ui
