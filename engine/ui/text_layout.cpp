#include "engine/ui/text_layout.h"

#include <string>

#include "engine/core/utf8.h"

namespace engine::ui {
namespace {

struct Glyph {
  std::string bytes;  // one UTF-8 code point, or one invalid subpart
  Color color;
};

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs) {
  std::vector<Glyph> out;
  for (const TextRun& r : runs)
    for (size_t i = 0; i < r.text.size();) {
      size_t n = utf8::DecodeAt(r.text, i).size;
      out.push_back({r.text.substr(i, n), r.color});
      i += n;
    }
  return out;
}

std::string Plain(const std::vector<Glyph>& g) {
  std::string s;
  for (const Glyph& x : g) s += x.bytes;
  return s;
}

TextLine ToLine(const std::vector<Glyph>& g, const MeasureFn& measure) {
  TextLine line;
  for (const Glyph& x : g) {
    if (line.runs.empty() || !(line.runs.back().color == x.color))
      line.runs.push_back({"", x.color});
    line.runs.back().text += x.bytes;
  }
  line.width = measure(Plain(g));
  return line;
}

}  // namespace

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, float maxWidth, int maxLines,
                                 const MeasureFn& measure) {
  std::vector<TextLine> lines;
  std::vector<Glyph> current;
  auto full = [&] { return maxLines > 0 && int(lines.size()) >= maxLines; };
  auto emit = [&](std::vector<Glyph> g) {
    if (!full()) lines.push_back(ToLine(g, measure));
  };
  for (Glyph& g : Glyphs(runs)) {
    if (full()) break;
    if (g.bytes == "\n") {
      emit(std::move(current));
      current.clear();
      continue;
    }
    current.push_back(g);
    if (maxWidth <= 0 || current.size() < 2 || measure(Plain(current)) <= maxWidth) continue;
    // Too wide: break at the last space, else before this character.
    size_t cut = current.size() - 1;
    for (size_t i = current.size() - 1; i > 0; --i)
      if (current[i].bytes == " ") {
        cut = i;
        break;
      }
    std::vector<Glyph> head(current.begin(), current.begin() + cut);
    size_t restFrom = current[cut].bytes == " " ? cut + 1 : cut;
    std::vector<Glyph> rest(current.begin() + restFrom, current.end());
    emit(std::move(head));
    current = std::move(rest);
  }
  if (!current.empty() || lines.empty()) emit(std::move(current));
  return lines;
}

}  // namespace engine::ui
