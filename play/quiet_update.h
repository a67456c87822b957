#pragma once
// Under fast-forward, runs the Update of the other behaviours on its object
// in quiet frames too. For a part that is no due source but whose per-frame
// work a later rule reads (the stage's pet walks to the blocks it eats at
// the clear), so it keeps pace and the game is the same at either speed.
//
//   catObject->AddComponent<QuietUpdate>();

#include "engine/core/component.h"
#include "engine/core/due.h"

class QuietUpdate : public engine::Behaviour, public engine::DueSource {
 public:
  void Awake() override;
  // Nothing of its own is ever due.
  int FramesUntilDue() const override { return kNever; }
  void QuietFrame() override;
};
