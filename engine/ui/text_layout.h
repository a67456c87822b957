#pragma once
// Breaking coloured text into lines: at line feeds, and where a line would
// grow wider than the limit (at the last space when the line has one, else
// between characters, as Japanese text breaks).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/color_codes.h"

namespace engine::ui {

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

// Width of a piece of text on one line.
using MeasureFn = std::function<float(std::string_view)>;

// Breaks texts into lines in buffers it keeps: once grown, breaking a text
// no longer than before, into lines kept from before, allocates nothing.
class LineBreaker {
 public:
  // maxWidth <= 0: no limit; maxLines <= 0: any number of lines. The lines
  // already in `lines` are overwritten in place.
  void Break(const std::vector<TextRun>& runs, float maxWidth, int maxLines,
             const MeasureFn& measure, std::vector<TextLine>& lines);

 private:
  struct Glyph {
    uint32_t begin, size;  // bytes in plain_: one code point, or one invalid subpart
    Color color;
  };
  // Fills lines[n] (appended when missing) with glyphs [from, to).
  void Emit(size_t from, size_t to, const MeasureFn& measure, std::vector<TextLine>& lines,
            size_t n) const;
  std::string_view Plain(size_t from, size_t to) const;
  std::string plain_;  // the runs' texts one after another
  std::vector<Glyph> glyphs_;
};

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, float maxWidth, int maxLines,
                                 const MeasureFn& measure);

}  // namespace engine::ui
