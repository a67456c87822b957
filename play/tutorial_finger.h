#pragma once
// TutorialFinger: the lessons' pointing finger; its ring (the second sprite)
// grows from 1 to 1.5 and fades out once a second.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

// A finger marker with a ring that grows and fades once a second.
class TutorialFinger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ui::SpriteWidget>> fingers;
  float fingerMoveLoopTimer = 0;
  void Update() override;
};
