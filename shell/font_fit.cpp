#include "shell/font_fit.h"

#include "engine/ui/label.h"

void FitFontSize(engine::ui::Label& label, int largest, int smallest, float width) {
  label.fontSize = largest;
  while (label.fontSize > smallest && label.printedSize().x > width) --label.fontSize;
}
