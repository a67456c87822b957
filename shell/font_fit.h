#pragma once

namespace engine::ui {
class Label;
}

// Draws `label` at the largest font size from `largest` down to `smallest`
// whose printed text is at most `width` wide (`smallest` when none is); a
// label that takes its text's size takes the fitted size at once.
void FitFontSize(engine::ui::Label& label, int largest, int smallest, float width);
