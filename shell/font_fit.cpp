#include "shell/font_fit.h"

#include "engine/ui/label.h"

void FitFontSize(engine::ui::Label& label, int largest, int smallest, float width) {
  label.fontSize = largest;
  while (label.fontSize > smallest && label.printedSize().x > width) --label.fontSize;
  // A label that takes its text's size takes the fitted one now, not at its
  // next text.
  if (label.overflowMethod == engine::ui::Label::Overflow::ResizeFreely) label.MakePixelPerfect();
}
