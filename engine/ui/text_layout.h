#pragma once
// Breaking coloured text into lines: at line feeds, and where a line would
// grow wider than the limit (at the last space when the line has one, else
// between characters, as Japanese text breaks).

#include <functional>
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

// maxWidth <= 0: no limit; maxLines <= 0: any number of lines.
std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, float maxWidth, int maxLines,
                                 const MeasureFn& measure);

}  // namespace engine::ui
