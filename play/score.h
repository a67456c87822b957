#pragma once
// Score: the stage's score counter. The shown value halves its distance to
// the score every frame and snaps to it within 1.

#include "engine/core/component.h"
#include "engine/ui/label.h"

class Score : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> numberLabel;
  int currentValue = 0;
  float workValue = 0;

  void Update() override;
};
