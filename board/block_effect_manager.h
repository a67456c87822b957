#pragma once
// Makes the board's effect copies ahead of use, one of each pooled kind a
// frame for the stage's first 99 frames, so that the first releases of a
// stage create no objects. When the scene starts it also empties the static
// pools an earlier stage left and gives them this board's templates.

#include "engine/core/component.h"
#include "engine/core/due.h"

class BlockManager;

class BlockEffectManager : public engine::Behaviour, public engine::DueSource {
 public:
  static constexpr int CreateCount = 99;
  static constexpr int OneFrameCreate = 1;

  BlockManager* blockManager = nullptr;
  int createNumCount = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Fast-forward: the copies are made, inactive and unseen, in quiet frames
  // too, so they are never due.
  int FramesUntilDue() const override { return kNever; }
  void QuietFrame() override;
};
