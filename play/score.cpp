/*
 * Eases the displayed number towards the real score, frame by frame.
 */
#include "play/score.h"

#include <string>

void Score::Update() {
  workValue += (float(currentValue) - workValue) * 0.5f;
  // A lowered score shows at once, as workValue is then above it.
  if (workValue >= float(currentValue) - 1) workValue = float(currentValue);
  if (numberLabel) numberLabel->set_text(std::to_string(int(workValue)));
}
