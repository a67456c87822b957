/*
 * Joins the coloured runs into one string, finds the line ends in it and cuts it back into
 * coloured runs for each line. Break works in glyph indices, while each glyph holds its byte
 * offset in plain_, so the two buffers must be rebuilt together. Emit writes into the caller's old
 * lines to reuse their memory, which is why leftovers are trimmed at the end.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/utf8.h"

namespace engine::ui {

std::string_view LineBreaker::Plain(size_t from, size_t to) const {
  if (from >= to) return {};
  const size_t begin = glyphs_[from].begin;
  return std::string_view(plain_).substr(begin,
                                         glyphs_[to - 1].begin + glyphs_[to - 1].size - begin);
}

void LineBreaker::Emit(size_t from, size_t to, const MeasureFn& measure,
                       std::vector<TextLine>& lines, size_t n) const {
  // Lines are filled in order, so n is at most one past the end and a single append is enough.
  if (n == lines.size()) lines.emplace_back();
  TextLine& line = lines[n];
  size_t runs = 0;
  // Glyphs of one colour next to each other are one piece of plain_.
  for (size_t i = from; i < to;) {
    size_t j = i + 1;
    while (j < to && glyphs_[j].color == glyphs_[i].color) ++j;
    if (runs == line.runs.size()) line.runs.emplace_back();
    TextRun& run = line.runs[runs++];
    run.text.assign(Plain(i, j));
    run.color = glyphs_[i].color;
    i = j;
  }
  line.runs.resize(runs);
  line.width = measure(Plain(from, to));
}

void LineBreaker::Break(const std::vector<TextRun>& runs, float maxWidth, int maxLines,
                        const MeasureFn& measure, std::vector<TextLine>& lines) {
  plain_.clear();
  glyphs_.clear();
  for (const TextRun& r : runs) {
    for (size_t i = 0; i < r.text.size();) {
      const size_t n = utf8::DecodeAt(r.text, i).size;
      // The offset counts from the end of the earlier runs, so the glyphs must be added before
      // this run's text joins plain_.
      glyphs_.push_back({uint32_t(plain_.size() + i), uint32_t(n), r.color});
      i += n;
    }
    plain_ += r.text;
  }
  auto is = [&](size_t g, char c) { return glyphs_[g].size == 1 && plain_[glyphs_[g].begin] == c; };
  size_t count = 0;  // lines made
  auto full = [&] { return maxLines > 0 && count >= size_t(maxLines); };
  auto emit = [&](size_t from, size_t to) {
    if (!full()) Emit(from, to, measure, lines, count++);
  };
  size_t from = 0;  // the current line's glyphs are [from, g]
  for (size_t g = 0; g < glyphs_.size(); ++g) {
    if (full()) break;
    if (is(g, '\n')) {
      emit(from, g);
      from = g + 1;
      continue;
    }
    // The first glyph of a line is taken even when it alone is wider than the limit; otherwise a
    // narrow limit would emit empty lines.
    if (maxWidth <= 0 || g - from < 1 || measure(Plain(from, g + 1)) <= maxWidth) continue;
    // Too wide: break at the last space, else before this character.
    size_t cut = g;
    for (size_t i = g; i > from; --i)
      if (is(i, ' ')) {
        cut = i;
        break;
      }
    emit(from, cut);
    // The space at a break belongs to neither line. At 10 units a character and a limit of 75,
    // "one two three" overflows at glyph 7, itself a space: "one two" is emitted and the next line
    // starts at glyph 8.
    from = is(cut, ' ') ? cut + 1 : cut;
  }
  // An empty text still gives one empty line, but a line feed at the very end adds none: "a\n"
  // gives only "a".
  if (from < glyphs_.size() || count == 0) emit(from, glyphs_.size());
  // Drops lines left over from an earlier, longer text.
  lines.resize(count);
}

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, float maxWidth, int maxLines,
                                 const MeasureFn& measure) {
  std::vector<TextLine> lines;
  LineBreaker().Break(runs, maxWidth, maxLines, measure, lines);
  return lines;
}

}  // namespace engine::ui
