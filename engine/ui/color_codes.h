#pragma once
// Inline colour codes of label texts: "[RRGGBB]" colours the text after it,
// "[-]" returns to the colour before. The codes themselves are not printed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine::ui {

// The text split into runs of one colour; `base` is the colour before any
// code, and a code keeps the base's alpha. Runs are never empty.
std::vector<TextRun> ParseColorCodes(std::string_view text, Color base);
// The same into `runs`, overwriting its runs in place; `stack` is scratch.
// With both kept, a text no longer than the last allocates nothing.
void ParseColorCodes(std::string_view text, Color base, std::vector<TextRun>& runs,
                     std::vector<Color>& stack);
// The text without its codes.
std::string StripColorCodes(std::string_view text);

}  // namespace engine::ui
